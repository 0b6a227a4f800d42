# Instrumented builds, each in a build folder of its own (scripts/sanitize,
# scripts/fuzz). Both switch off the desktop program: they check the core,
# the command-line program and their tests.
option(ORVANTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVANTA_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)

if(ORVANTA_SANITIZE)
  # Any report stops the program, so a test that triggers one fails.
  set(ORVANTA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${ORVANTA_SANITIZER_FLAGS})
  add_link_options(${ORVANTA_SANITIZER_FLAGS})
endif()

if(ORVANTA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for libFuzzer in every library; the targets link its driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
