#pragma once
// The one-argument functions a formula may call, by the name the formula uses.
#include <span>
#include <string_view>

#include "number/real.h"

namespace orv {

struct FormulaFunction {
    // Upper case, ending with the opening bracket: "SIN(".
    std::string_view name;
    // Throws CalcFailure outside the function's domain.
    Real (*compute)(Real x, bool degrees);
};

// In the order a step looks for them. "SQRT(" is not among them: it takes an
// argument list and has its own pass.
std::span<const FormulaFunction> formulaFunctions();

}  // namespace orv
