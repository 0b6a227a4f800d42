#pragma once
// What every fuzz target shares: an invariant check that stops the run with
// a readable reason (libFuzzer then saves the input), and the byte reader the
// structured targets decode their inputs with.
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace orv::fuzz {

[[noreturn]] inline void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "invariant broken: %s\n  %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void check(bool holds, const char* what, std::string_view detail = {}) {
    if (!holds) fail(what, detail);
}

// The characters the display's glyph pictures draw (a blank cell draws nothing).
inline bool drawableByGlyphs(std::string_view cells) {
    for (char c : cells) {
        const bool digit = c >= '0' && c <= '9';
        const bool hexLetter = c >= 'A' && c <= 'F';
        if (!digit && !hexLetter && c != '-' && c != '.' && c != ',' && c != ' ') return false;
    }
    return true;
}

// Bounds the processor time one input may take. libFuzzer's own -timeout
// counts wall-clock time, which a busy machine stretches at will; this counts
// only the time this process computed, so a hang is told from a wait. Armed
// for the life of the object; on expiry the input is a failure.
class CpuTimeLimit {
public:
    explicit CpuTimeLimit(int seconds = defaultSeconds()) {
        std::signal(SIGVTALRM, [](int) {
            static const char message[] = "invariant broken: an input took too long to compute\n";
            (void)!::write(2, message, sizeof message - 1);
            std::abort();
        });
        arm(seconds);
    }
    ~CpuTimeLimit() { arm(0); }
    CpuTimeLimit(const CpuTimeLimit&) = delete;
    CpuTimeLimit& operator=(const CpuTimeLimit&) = delete;

    // FUZZ_CPU_SECONDS, else 5: far beyond any input's honest time even in
    // the sanitizer build, far below the hangs this guards against.
    static int defaultSeconds() {
        const char* text = std::getenv("FUZZ_CPU_SECONDS");
        const int seconds = text ? std::atoi(text) : 0;
        return seconds > 0 ? seconds : 5;
    }

private:
    static void arm(int seconds) {
        itimerval timer{};
        timer.it_value.tv_sec = seconds;
        ::setitimer(ITIMER_VIRTUAL, &timer, nullptr);
    }
};

// Reads a fuzz input front to back; past the end every read gives 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Up to `most` bytes, the count taken from the next byte.
    std::string text(std::size_t most) {
        const std::size_t wanted = byte() % (most + 1);
        const std::size_t length = wanted < size_ - at_ ? wanted : size_ - at_;
        std::string out(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return out;
    }
    std::string rest() {
        std::string out(reinterpret_cast<const char*>(data_ + at_), size_ - at_);
        at_ = size_;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace orv::fuzz
