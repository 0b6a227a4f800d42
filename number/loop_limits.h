#pragma once
// Every bound on a loop of the calculator, in one place. Each says why it is
// as large as it is and what happens when a loop reaches it; none of them is
// reached by a formula or a number that keeps to the keys' own limits.
#include <cstddef>
#include <cstdint>

namespace orv {

// The formula panel: steps one click of its compute button may take before
// the panel gives up on reaching a number and shows its no-result box. Each
// step does one operation or opens one bracket, so 256 covers any formula a
// person types into the panel.
inline constexpr int kPanelStepLimit = 256;

// Steps a formula of the formula line or of a grab may take: the panel's 256,
// plus one for every operator and bracket, since a long chain such as a
// column of figures needs one step per operation. A formula that keeps
// changing beyond that never settles: the grab fails, the equals key takes
// the error path.
constexpr int formulaStepLimit(std::size_t operatorsAndBrackets) {
    return kPanelStepLimit + static_cast<int>(operatorsAndBrackets);
}

// Every formula evaluation (the panel, the formula line, a script's formula):
// bytes of formula text its steps may go through in all. Each step reads the
// whole text a few dozen times, so this ends any formula, however large or
// deeply nested, computed or failed, within a fraction of a second. A formula
// of the panel's 256 steps and a full field (32,767 characters) stays below.
inline constexpr std::size_t kFormulaWorkBudget = std::size_t{1} << 23;

// The grab: bytes of selection it takes. A longer selection is not grabbed
// at all (the grab fails): computing with the first part of it would show a
// number the selection does not add up to. Readers of the selection stop one
// byte past it, which is enough to know it was longer.
inline constexpr std::size_t kGrabByteLimit = 65535;

// The grab: bytes of formula text it may step through in all (each step
// rescans the text). Far more than any selection the chain shortcut reduces
// needs, small enough that no selection keeps the window waiting. Beyond it
// the grab fails as when it runs out of steps.
inline constexpr std::size_t kGrabWorkBudget = std::size_t{1} << 24;

// The modulo key: additions its summing loop may make before it is judged too
// slow (about a tenth of a second). Beyond it the result is computed directly
// when every partial sum is exact, so it is the one the loop would give, and
// the error path is taken when it is not.
inline constexpr std::uint64_t kModuloLoopBudget = 10'000'000;

// Whole powers: multiplications one power may take on the UI thread (tens of
// milliseconds). Only a base within about 1e-6 of 1 gets that far without
// reaching 0 or infinity; the rest of its exponent is then applied through exp
// and log.
inline constexpr long kMultiplicationBudget = 1L << 24;

}  // namespace orv
