// A pointer for a headless Wayland compositor: without a pointer device the
// seat offers none and programs never ask for pointer events, so a test
// cannot click or select. Creates a virtual pointer, says "ready", then
// obeys lines on standard input until it closes:
//   move X Y W H    to X,Y of a W x H layout
//   press N / release N    button N (1 left, 2 middle, 3 right)
// and answers each line with "ok" once the compositor has handled it. Ends
// when its input closes or the compositor goes away.
#include <linux/input-event-codes.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "wlr-virtual-pointer-unstable-v1-client.h"

namespace {

wl_seat* seat = nullptr;
zwlr_virtual_pointer_manager_v1* manager = nullptr;

void onGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{onGlobal, onGlobalRemove};

uint32_t now() {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

uint32_t buttonCode(unsigned number) {
    switch (number) {
        case 2:
            return BTN_MIDDLE;
        case 3:
            return BTN_RIGHT;
        default:
            return BTN_LEFT;
    }
}

bool obey(zwlr_virtual_pointer_v1* pointer, const char* line) {
    unsigned x = 0, y = 0, width = 0, height = 0, button = 0;
    if (std::sscanf(line, "move %u %u %u %u", &x, &y, &width, &height) == 4)
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
    else if (std::sscanf(line, "press %u", &button) == 1)
        zwlr_virtual_pointer_v1_button(pointer, now(), buttonCode(button),
                                       WL_POINTER_BUTTON_STATE_PRESSED);
    else if (std::sscanf(line, "release %u", &button) == 1)
        zwlr_virtual_pointer_v1_button(pointer, now(), buttonCode(button),
                                       WL_POINTER_BUTTON_STATE_RELEASED);
    else
        return false;
    zwlr_virtual_pointer_v1_frame(pointer);
    return true;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("wayland_pointer: no Wayland display\n", stderr);
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!manager) {
        std::fputs("wayland_pointer: the compositor offers no virtual pointer\n", stderr);
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(display);
    std::puts("ready");
    std::fflush(stdout);
    std::string pending;
    for (;;) {
        pollfd wanted[2] = {{STDIN_FILENO, POLLIN, 0}, {wl_display_get_fd(display), POLLIN, 0}};
        if (poll(wanted, 2, -1) < 0) break;
        if (wanted[1].revents & (POLLHUP | POLLERR)) break;
        if (wanted[1].revents & POLLIN && wl_display_dispatch(display) < 0) break;
        if (!(wanted[0].revents & (POLLIN | POLLHUP))) continue;
        char buffer[256];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const bool understood = obey(pointer, pending.substr(0, end).c_str());
            pending.erase(0, end + 1);
            if (wl_display_roundtrip(display) < 0) return 1;
            std::puts(understood ? "ok" : "?");
            std::fflush(stdout);
        }
    }
    wl_display_disconnect(display);
    return 0;
}
