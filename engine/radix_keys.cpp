// The radix dial and the complement key, whose result depends on the base.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/calculator.h"
#include "number/number_text.h"

namespace orv {

namespace {

constexpr const char* kZeroText = "0.";

// A click area of the dial, in the dial's own pixels; every bound is exclusive.
struct DialArea {
    Radix radix;
    int left, right, top, bottom;

    bool contains(int x, int y) const { return x > left && x < right && y > top && y < bottom; }
};

// Tested in this order; the areas do not overlap.
constexpr DialArea kDialAreas[] = {
    {Radix::Hex, 0, 18, 25, 65},
    {Radix::Dec, 20, 50, 0, 18},
    {Radix::Oct, 60, 90, 0, 30},
    {Radix::Bin, 78, 96, 35, 70},
};

// The shown text in decimal, or nothing when it does not read as a number of
// its base (the error text "......" in every base).
std::optional<std::string> shownInDecimal(const std::string& shown, Radix radix) {
    if (shown == kErrorText) return std::nullopt;
    auto decimal = decimalOf(shown, radix);
    if (!decimal || !parseNumber(*decimal)) return std::nullopt;
    return decimal;
}

// The shown text rewritten in the new base. A text that cannot be read (the
// error text) becomes the zero text, what every base shows for zero, so the
// switch is never left half done.
std::string convertShown(const std::string& shown, Radix from, Radix to) {
    const auto decimal = shownInDecimal(shown, from);
    if (!decimal) return kZeroText;
    return fromDecimal(*decimal, to);
}

// The complement on a 14-bit word, the width of the display in binary, or
// on as many bits as the number has when it is longer. Only the low 32 bits
// of the integer magnitude take part, as in the binary conversion. Zero, and
// values whose binary text is empty (low 32 bits not positive as a signed
// number), follow the same rule: zero gives 2^14 - 1.
std::uint64_t wordComplement(const std::string& decimal) {
    const Real magnitude = std::trunc(std::fabs(parseOrFail(decimal)));
    const auto low32 = static_cast<std::uint32_t>(std::fmod(magnitude, 4294967296.0L));
    const int width = std::max(14, static_cast<int>(std::bit_width(low32)));
    return ((std::uint64_t{1} << width) - 1) - low32;
}

}  // namespace

void Calculator::dialClick(MouseButton button, int x, int y) {
    if (button != MouseButton::Left) return;
    const auto area = std::find_if(std::begin(kDialAreas), std::end(kDialAreas),
                                   [x, y](const DialArea& a) { return a.contains(x, y); });
    if (area != std::end(kDialAreas)) {
        const Radix chosen = area->radix;
        port_.showDialPicture(static_cast<int>(chosen));
        setLamp(Lamp::AngleJd, chosen == Radix::Dec && s_.angleDegrees);
        setLamp(Lamp::AngleHd, chosen == Radix::Dec && !s_.angleDegrees);
        if (s_.radixMode != chosen) {
            const Radix previous = s_.radixMode;
            s_.radixMode = chosen;
            showOnDisplay(convertShown(s_.shownText, previous, chosen));
            // Only now: while showing, the formula term was still read in the old base.
            s_.entryRadix = chosen;
            if (chosen == Radix::Dec) s_.displayValue = parseNumber(s_.shownText).value_or(0);
        }
        const std::string entry = s_.shownText == kZeroText ? "" : s_.shownText;
        if (s_.pendingOp != PendingOp::None) {
            s_.operandText = entry;
            s_.entryText.clear();
        } else {
            s_.entryText = entry;
        }
    }
    if (s_.shownText != kZeroText) resetFormulaLineToBanner();
}

void Calculator::complementKey(MouseButton button) {
    if (button != MouseButton::Left) return;
    resetFormulaLineToBanner();
    // A text that is not a number of its base (the error text) has no
    // complement: the key then only resets the formula line.
    const auto decimal = shownInDecimal(s_.shownText, s_.radixMode);
    if (!decimal) return;
    if (s_.radixMode == Radix::Dec) {
        const Real rounded = roundEven(*parseNumber(*decimal));
        if (!fitsInt64(rounded)) return;  // no 64-bit integer to take bits from
        const auto low32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(
            static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded))));
        s_.entryText = formatValue(static_cast<Real>(~low32));
    } else {
        s_.entryText = fromDecimal(std::to_string(wordComplement(*decimal)), s_.radixMode);
    }
    showOnDisplay(s_.entryText);
    s_.pendingOp = PendingOp::None;
}

}  // namespace orv
