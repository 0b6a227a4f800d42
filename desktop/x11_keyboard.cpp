#include "desktop/x11_keyboard.h"

#include <X11/extensions/XTest.h>

#include <array>
#include <thread>

namespace orv::desktop::x11 {

namespace {

// How often the key state is read while waiting.
constexpr auto kPoll = std::chrono::milliseconds(4);

std::array<char, 32> keyState(Display* display) {
    std::array<char, 32> keys{};
    XQueryKeymap(display, keys.data());
    return keys;
}

bool anyDown(const std::array<char, 32>& keys) {
    for (char byte : keys)
        if (byte) return true;
    return false;
}

}  // namespace

bool waitForKeysUp(Display* display, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (!anyDown(keyState(display))) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPoll);
    }
}

void releaseHeldKeys(Display* display) {
    const auto keys = keyState(display);
    for (int code = 0; code < 256; ++code)
        if (keys[static_cast<size_t>(code / 8)] & (1 << (code % 8)))
            XTestFakeKeyEvent(display, static_cast<unsigned>(code), False, CurrentTime);
    XSync(display, False);
}

}  // namespace orv::desktop::x11
