#include "shell/command_keys.h"

namespace orv {

namespace {

constexpr int kInsert = 0x2D;
constexpr int kH = 0x48;

}  // namespace

std::optional<WindowCommand> windowCommandOf(int virtualKey, KeyModifiers modifiers) {
    if (modifiers.alt) return std::nullopt;
    if (modifiers.ctrl && !modifiers.shift) {
        if (virtualKey == kInsert) return WindowCommand::Copy;
        if (virtualKey == kH) return WindowCommand::History;
    }
    if (modifiers.shift && !modifiers.ctrl && virtualKey == kInsert) return WindowCommand::Paste;
    return std::nullopt;
}

}  // namespace orv
