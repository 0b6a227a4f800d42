# Installing and the Debian package (scripts/package): both programs, the
# voice module, the desktop entry, AppStream metadata, icons, manual pages.
include(GNUInstallDirs)

set(ORVANTA_APP_ID org.orvanta.Orvanta)
set(ORVANTA_HOMEPAGE "https://orvanta.org" CACHE STRING "The project's web site (AppStream, package)")
set(ORVANTA_MAINTAINER "The Orvanta developers <maintainers@orvanta.org>" CACHE STRING
    "Maintainer field of the Debian package")
set(pkg ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS orvanta orvanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS orvanta_audio LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orvanta)

install(FILES ${pkg}/${ORVANTA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${pkg}/${ORVANTA_APP_ID}.metainfo.xml.in ${generated}/${ORVANTA_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${generated}/${ORVANTA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${pkg}/icons/${size}x${size}/orvanta.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog compressed as Debian wants them: gzip -9,
# no name or time stamp, so the package is the same from build to build.
find_program(ORVANTA_GZIP gzip REQUIRED)
set(compressed)
foreach(source orvanta.1 orvanta-cli.1 changelog)
  add_custom_command(OUTPUT ${generated}/${source}.gz
    COMMAND ${ORVANTA_GZIP} -9 -n -c ${pkg}/${source} > ${generated}/${source}.gz
    DEPENDS ${pkg}/${source} VERBATIM)
  list(APPEND compressed ${generated}/${source}.gz)
endforeach()
add_custom_target(orvanta_package_files ALL DEPENDS ${compressed})
install(FILES ${generated}/orvanta.1.gz ${generated}/orvanta-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/changelog.gz ${pkg}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvanta)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORVANTA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scientific calculator with spoken keys")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanta is a desktop scientific calculator with a photographic face, an LCD
drawn from digit glyphs and spoken Chinese key prompts. Beyond the four
operations it has a memory register, trigonometric and hyperbolic functions,
powers and roots, bitwise logic, four number bases, a step-by-step formula
evaluator, a constants table, a unit table, Chinese capital numerals and RMB
amount wording and an income-tax calculator. It can type each result into
the window beneath it and compute that window's selection.
.
orvanta-cli runs the same calculator without a window, for shell scripts and
exact key-sequence replays.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANTA_HOMEPAGE})
# The libraries the programs and the voice module link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no program links but the desktop program loads: Qt's X11 platform
# plugin; the Chinese font the face and the help text are drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
