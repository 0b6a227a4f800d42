#pragma once
// Direct access to the calculator's state for tests and checking tools only:
// they set up values no key sequence reaches (a value a key must take as an
// earlier key left it, a stale value the keys must not trust, a result at the
// end of the range). The program itself changes the state only through
// Calculator's operations.
#include "engine/calculator.h"

namespace orv {

struct CalculatorTestAccess {
    static CalcState& state(Calculator& calc) { return calc.s_; }
    static CalcSettings& settings(Calculator& calc) { return calc.settings_; }
};

}  // namespace orv
