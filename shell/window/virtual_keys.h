#pragma once
// Translates Qt's key identifiers into the Windows virtual-key codes the
// keyboard map is written in. Layout-dependent keys are read as the keys that
// carry those characters on a US keyboard, so a shifted character maps back to
// its key (Shift+8 gives '*' but is the 8 key, 0x38).
#include <QString>
#include <Qt>

#include "face/key_map.h"

namespace orv {

// 0 for keys that have no code in the map's world.
int virtualKeyOf(int qtKey, bool keypad);

KeyModifiers keyModifiersOf(Qt::KeyboardModifiers modifiers);

// A key that types "*" is the multiply key and one that types "/" the divide
// key (the numeric pad's codes), whatever key of whichever layout it is: on
// the main keyboard Shift+8 would otherwise be the digit 8. Any other text
// leaves `virtualKey` as it is.
int typedOperatorKey(int virtualKey, const QString& text);

}  // namespace orv
