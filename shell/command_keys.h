#pragma once
// Keys of the window's own commands, beside the keyboard map of the face:
// Ctrl+Insert copies the shown text, Shift+Insert pastes, Ctrl+H opens or
// closes the history. None of them is a key of the map, so the map is not
// changed by them.
#include <optional>

#include "shell/key_map.h"

namespace orv {

enum class WindowCommand { Copy, Paste, History };

std::optional<WindowCommand> windowCommandOf(int virtualKey, KeyModifiers modifiers);

}  // namespace orv
