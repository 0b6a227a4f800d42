// The one-argument function keys: trigonometric and hyperbolic functions with
// their inverses, powers and roots, logarithm, reciprocal, factorial, the
// integer key and the pi key. Each computes in the 80-bit format with the
// domains of the textbook formulas; where a formula would cancel the answer
// away or overflow on the way to a value that exists (arsinh of a small or a
// huge argument, tan near 90 degrees) the computation takes a form that keeps
// it (number/trigonometry, number/hyperbolic).
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/calculator.h"
#include "number/hyperbolic.h"
#include "number/number_text.h"
#include "number/trigonometry.h"

namespace orv {

namespace {

constexpr const char* kPiText = "3.1415926535897932384626433832795";
constexpr Real kPowerRefusalLimit = 99999999999999.0L;
const Real kPi = extendedPi();

// The x87 unit raised these as exceptions; here every step checks for itself.
Real quotient(Real dividend, Real divisor) {
    if (divisor == 0) throw CalcFailure("division by zero");
    return checked(dividend / divisor);
}

Real commonLog(Real x) {
    if (x == 0) throw CalcFailure("logarithm of zero");
    if (x < 0) throw CalcFailure("logarithm of a negative number");
    return std::log10(x);
}

Real squareRoot(Real x) {
    if (x < 0) throw CalcFailure("square root of a negative number");
    return std::sqrt(x);
}

Real product(Real a, Real b) {
    return checked(a * b);
}

// Multiply first, then divide: the last bit depends on the order.
Real angleArgument(Real a, bool degrees) {
    return degrees ? quotient(product(a, kPi), 180) : a;
}
Real angleResult(Real r, bool degrees) {
    return degrees ? quotient(product(r, 180), kPi) : r;
}

Real arcSine(Real x) {
    if (x > 1 || x < -1) throw CalcFailure("arcsine outside -1..1");
    return std::asin(x);
}

Real arcCosine(Real x) {
    if (x > 1 || x < -1) throw CalcFailure("arccosine outside -1..1");
    return std::acos(x);
}

// The cube root itself: |a|^(1/3) through the 80-bit constant 0.333...334
// and e^(ln|a|/3) is off at the 15th digit for arguments far from 1.
Real cubeRoot(Real a) {
    return std::cbrt(a);
}

// 1754! is the largest factorial of the 80-bit range; the factor 1755
// overflows, which bounds the loop whatever the argument.
Real factorial(Real a) {
    const Real n = roundEven(a);
    if (!(n >= -0x1p63L && n < 0x1p63L)) throw CalcFailure("factorial argument beyond 64 bits");
    Real result = 1;
    for (Real factor = 2; factor <= n; ++factor) result = product(result, factor);
    return result;
}

using Function = Real (*)(Real a, bool degrees);

enum class Guard {
    None,
    ZeroDoesNothing,         // a = 0 ends the press silently
    OutsideUnitFails,        // |a| > 1 takes the error path
    OutsideOpenUnitIgnored,  // |a| >= 1 ends the press silently
    LargeRefused,            // a >= 99999999999999 only speaks the error prompt
};

struct FunctionMember {
    std::string_view control;
    std::string_view pressHandler;
    Function left;
    Guard leftGuard;
    Function right;  // null: the right button does nothing on this key
    Guard rightGuard;
};

using G = Guard;

Real trig(Trig f, Real a, bool degrees) {
    return trigonometric(f, a, degrees);
}

constexpr FunctionMember kMembers[] = {
    {"ksin", "ksinMouseDown", [](Real a, bool d) { return trig(Trig::Sin, a, d); }, G::None,
     [](Real a, bool d) { return angleResult(arcSine(a), d); }, G::OutsideUnitFails},
    {"kcos", "kcosMouseDown", [](Real a, bool d) { return trig(Trig::Cos, a, d); }, G::None,
     [](Real a, bool d) { return angleResult(arcCosine(a), d); }, G::OutsideUnitFails},
    {"ktan", "ktanMouseDown", [](Real a, bool d) { return trig(Trig::Tan, a, d); }, G::None,
     [](Real a, bool d) { return angleResult(std::atan(a), d); }, G::None},
    {"kcot", "kcotMouseDown", [](Real a, bool d) { return trig(Trig::Cot, a, d); },
     G::ZeroDoesNothing, [](Real a, bool d) { return angleResult(arccotangent(a), d); },
     G::ZeroDoesNothing},
    {"ksec", "ksecMouseDown", [](Real a, bool d) { return trig(Trig::Sec, a, d); }, G::None,
     [](Real a, bool d) { return angleResult(arcsecant(a), d); }, G::ZeroDoesNothing},
    {"kcsc", "kcscMouseDown", [](Real a, bool d) { return trig(Trig::Csc, a, d); },
     G::ZeroDoesNothing, [](Real a, bool d) { return angleResult(arccosecant(a), d); },
     G::ZeroDoesNothing},
    {"ksinh", "ksinhMouseDown", [](Real a, bool d) { return hyperbolicSine(angleArgument(a, d)); },
     G::None, [](Real a, bool d) { return angleResult(areaSine(a), d); }, G::None},
    {"kcosh", "kcoshMouseDown",
     [](Real a, bool d) { return hyperbolicCosine(angleArgument(a, d)); }, G::None,
     [](Real a, bool d) { return angleResult(areaCosine(a), d); }, G::None},
    {"ktanh", "ktanhMouseDown",
     [](Real a, bool d) { return hyperbolicTangent(angleArgument(a, d)); }, G::None,
     [](Real a, bool d) { return angleResult(areaTangent(a), d); }, G::OutsideOpenUnitIgnored},
    {"kcoth", "kcothMouseDown",
     [](Real a, bool d) { return hyperbolicCotangent(angleArgument(a, d)); }, G::ZeroDoesNothing,
     [](Real a, bool d) { return angleResult(areaCotangent(a), d); }, G::ZeroDoesNothing},
    {"ksech", "ksechMouseDown",
     [](Real a, bool d) { return hyperbolicSecant(angleArgument(a, d)); }, G::None,
     [](Real a, bool d) { return angleResult(areaSecant(a), d); }, G::ZeroDoesNothing},
    {"kcsch", "kcschMouseDown",
     [](Real a, bool d) { return hyperbolicCosecant(angleArgument(a, d)); }, G::ZeroDoesNothing,
     [](Real a, bool d) { return angleResult(areaCosecant(a), d); }, G::ZeroDoesNothing},
    {"kpf", "kpfMouseDown", [](Real a, bool) { return product(a, a); }, G::LargeRefused,
     [](Real a, bool) { return squareRoot(a); }, G::None},
    {"klf", "klfMouseDown", [](Real a, bool) { return product(product(a, a), a); }, G::LargeRefused,
     [](Real a, bool) { return cubeRoot(a); }, G::None},
    {"klog", "klogMouseDown", [](Real a, bool) { return commonLog(a); }, G::None, nullptr, G::None},
    {"kds", "kdsMouseDown", [](Real a, bool) { return quotient(1, a); }, G::None, nullptr, G::None},
    {"kjc", "kjcMouseDown", [](Real a, bool) { return factorial(a); }, G::None, nullptr, G::None},
};

const FunctionMember* findMember(std::string_view control) {
    for (const FunctionMember& member : kMembers)
        if (member.control == control) return &member;
    return nullptr;
}

enum class GuardOutcome { Compute, Silent, ErrorPath, Refused };

GuardOutcome applyGuard(Guard guard, Real a) {
    switch (guard) {
        case Guard::None:
            break;
        case Guard::ZeroDoesNothing:
            if (a == 0) return GuardOutcome::Silent;
            break;
        case Guard::OutsideUnitFails:
            if (a > 1 || a < -1) return GuardOutcome::ErrorPath;
            break;
        case Guard::OutsideOpenUnitIgnored:
            if (a >= 1 || a <= -1) return GuardOutcome::Silent;
            break;
        case Guard::LargeRefused:
            if (a >= kPowerRefusalLimit) return GuardOutcome::Refused;
            break;
    }
    return GuardOutcome::Compute;
}

template <std::size_t... Rows>
constexpr auto functionKeyEntries(std::index_sequence<Rows...>) {
    return std::array<KeyEntry, sizeof...(Rows)>{KeyEntry{
        kMembers[Rows].control, kMembers[Rows].pressHandler,
        [](Calculator& c, MouseButton b) { c.functionKey(kMembers[Rows].control, b); }}...};
}

using C = Calculator;
using B = MouseButton;

constexpr auto kFunctionEntries =
    functionKeyEntries(std::make_index_sequence<std::size(kMembers)>{});

constexpr std::array<KeyEntry, 5> kOtherEntries{{
    {"kint", "kintMouseDown", [](C& c, B b) { c.kintMouseDown(b); }},
    {"pi", "piMouseDown", [](C& c, B b) { c.piMouseDown(b); }},
    {"jd_hd", "jd_hdMouseDown", [](C& c, B b) { c.jd_hdMouseDown(b); }},
    {"knot", "knotMouseDown", [](C& c, B b) { c.knotMouseDown(b); }},
    {"voice", "voiceMouseDown", [](C& c, B b) { c.voiceMouseDown(b); }},
}};

constexpr auto kScientificKeys = [] {
    std::array<KeyEntry, kFunctionEntries.size() + kOtherEntries.size()> keys{};
    std::size_t next = 0;
    for (const KeyEntry& key : kFunctionEntries) keys[next++] = key;
    for (const KeyEntry& key : kOtherEntries) keys[next++] = key;
    return keys;
}();

// The integer part as the integer key writes it: plain digits within the
// 64-bit range, the value format beyond it (where no 64-bit integer exists).
std::string integerPartText(Real value) {
    const Real whole = std::trunc(value);
    if (whole >= -0x1p63L && whole < 0x1p63L)
        return std::to_string(static_cast<std::int64_t>(whole));
    return formatValue(whole);
}

}  // namespace

std::span<const KeyEntry> scientificKeys() {
    return kScientificKeys;
}

void Calculator::functionKey(std::string_view control, MouseButton button) {
    const FunctionMember* member = findMember(control);
    if (member == nullptr || button == MouseButton::Middle) return;
    const bool left = button == MouseButton::Left;
    const Function function = left ? member->left : member->right;
    if (function == nullptr || s_.radixMode != Radix::Dec) return;

    const Real a = s_.displayValue;
    switch (applyGuard(left ? member->leftGuard : member->rightGuard, a)) {
        case GuardOutcome::Silent:
            return;
        case GuardOutcome::Refused:
            speak("se");
            return;
        case GuardOutcome::ErrorPath:
            errorPath();
            return;
        case GuardOutcome::Compute:
            break;
    }
    try {
        const Real result = checked(function(a, s_.angleDegrees));
        s_.displayValue = result;
        s_.entryText = formatValue(result);
        if (!parseNumber(s_.entryText)) throw CalcFailure("result does not read back");
        kov_play(s_.entryText);
    } catch (const CalcFailure&) {
        errorPath();
    }
}

void Calculator::kintMouseDown(MouseButton button) {
    if (button != MouseButton::Left) return;
    resetFormulaLineToBanner();
    if (s_.radixMode != Radix::Dec) return;
    // The error text has no integer part: the key then only resets the line.
    const auto shown = parseNumber(s_.shownText);
    if (!shown) return;
    const std::string text = integerPartText(*shown);
    kov_play(text);
    s_.entryText = text;
    // The value follows the text so that a function key pressed next works
    // on the integer the user sees, as an operator key does.
    const Real whole = std::trunc(*shown);
    s_.displayValue = whole == 0 ? 0 : whole;  // no negative zero from -0.5
    s_.pendingOp = PendingOp::None;
}

void Calculator::piMouseDown(MouseButton button) {
    if (button == MouseButton::Right) {
        s_.constantsTableVisible = true;
        port_.showConstantsTable(true);
        return;
    }
    if (button != MouseButton::Left) return;
    s_.constantsTableVisible = false;
    port_.showConstantsTable(false);
    if (s_.radixMode != Radix::Dec) return;
    s_.entryText = kPiText;
    s_.displayValue = kPi;
    kov_play(s_.entryText);
    s_.shownNegative = false;
    afterEqualsStep();
}

}  // namespace orv
