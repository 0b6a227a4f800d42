#pragma once
// One KEY argument of orvanta-cli keys: a control name ("NAME:r" right
// button, "NAME:m" middle), "dial:hex"..."dial:bin" or "dial@X,Y",
// "const:ROW", "unit:COLUMN,ROW" (a cell of the unit table window), a
// display-menu item (N3, N8, N15, N4, N5), "clip=TEXT", "input_hand",
// "panel=FORMULA", "copy", "paste" or "history:N" (the Nth newest result of
// the history becomes the entry).
#include <string>

#include "engine/calculator.h"
#include "headless/headless_face.h"

namespace orv {

// Presses the key on `calc`; false when the argument names no key.
bool pressKeyArgument(const std::string& key, Calculator& calc, HeadlessFace& face);

}  // namespace orv
