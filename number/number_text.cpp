#include "number/number_text.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orv {

namespace {

// Significant digits the value formats take from the 80-bit value before any
// other rounding: the extended type's decimal precision.
constexpr int kValueDigits = 18;
// Significant digits of the general form.
constexpr int kGeneralDigits = 15;
// Decimals of the value format.
constexpr int kValueDecimals = 15;
// Decimals of the display hint.
constexpr int kHintDecimals = 22;

// A non-negative decimal number d0.d1d2... x 10^exponent, digits as characters.
// An empty digit string is zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The exact decimal expansion of |x| rounded to 18 significant digits, ties to
// even. glibc's printf converts the binary value exactly, honouring the
// current (nearest) rounding mode. The point character depends on the locale,
// so only the digits and the exponent are taken from the text.
Decimal roundedMagnitude(Real x) {
    Decimal result;
    if (x == 0) return result;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", kValueDigits - 1, std::fabs(x));
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') result.digits += *p;
    }
    result.exponent = std::atoi(p + 1);
    return result;
}

// Adds one unit in the last place of a digit string; returns true when the
// carry runs out of the front (all nines), leaving the string all zeros.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// Keeps `keep` significant digits, a first dropped digit of 5 or more rounding
// the magnitude up (the second rounding works on the 18-digit decimal, not on
// the binary value, so 0.4999999999999999995 can round up here).
void roundSignificant(Decimal& d, int keep) {
    if (static_cast<int>(d.digits.size()) <= keep) return;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up && incrementDigits(d.digits)) {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
    }
}

void dropTrailingZeros(Decimal& d) {
    const auto last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
}

// The digit of `d` standing at the place 10^place.
char digitAt(const Decimal& d, int place) {
    const int index = d.exponent - place;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[index];
}

// Integer and fraction digits of `d` rounded half up to `decimals` places.
struct FixedDigits {
    std::string integer;
    std::string fraction;
};

FixedDigits toFixed(const Decimal& d, int decimals) {
    const int top = d.exponent > 0 ? d.exponent : 0;
    std::string all;
    for (int place = top; place >= -decimals; --place) all += digitAt(d, place);
    if (!d.digits.empty() && digitAt(d, -decimals - 1) >= '5' && incrementDigits(all)) {
        all.insert(all.begin(), '1');
    }
    const auto integerLength = all.size() - decimals;
    return {all.substr(0, integerLength), all.substr(integerLength)};
}

// Keeps at least one digit.
std::string withoutLeadingZeros(const std::string& integer) {
    const auto start = integer.find_first_not_of('0');
    return start == std::string::npos ? "0" : integer.substr(start);
}

std::string withSeparators(const std::string& integer) {
    std::string result;
    const auto length = integer.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) result += ',';
        result += integer[i];
    }
    return result;
}

std::string nonFiniteText(Real x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

// Values of 10^18 and more have more integer digits than the 18-digit
// conversion holds; every custom format then falls back to the general form,
// as the value format does, rather than printing invented zeros.
bool needsGeneralForm(const Decimal& d) {
    return !d.digits.empty() && d.exponent >= kValueDigits;
}

// Below 0.0001 the fixed decimals would leave few digits or none of a value
// (Planck's constant would read 0): the value's forms write it in the general
// form there, as they do from 10^18 up.
constexpr int kSmallestFixedExponent = -4;

bool tooSmallForDecimals(const Decimal& d) {
    return !d.digits.empty() && d.exponent < kSmallestFixedExponent;
}

struct FixedStyle {
    int maxDecimals;
    int minDecimals;
    bool separators;
    bool smallInGeneralForm;
};

std::string formatFixed(Real x, FixedStyle style) {
    if (!std::isfinite(x)) return nonFiniteText(x);
    const Decimal d = roundedMagnitude(x);
    if (needsGeneralForm(d) || (style.smallInGeneralForm && tooSmallForDecimals(d)))
        return formatGeneral(x);
    FixedDigits fixed = toFixed(d, style.maxDecimals);
    // A value that rounds to zero carries no sign.
    const bool zero = fixed.integer.find_first_not_of('0') == std::string::npos &&
                      fixed.fraction.find_first_not_of('0') == std::string::npos;
    const std::string integer = withoutLeadingZeros(fixed.integer);
    auto fractionLength = fixed.fraction.find_last_not_of('0');
    fractionLength = fractionLength == std::string::npos ? 0 : fractionLength + 1;
    if (fractionLength < static_cast<std::size_t>(style.minDecimals)) {
        fractionLength = style.minDecimals;
    }
    std::string text = (x < 0 && !zero) ? "-" : "";
    text += style.separators ? withSeparators(integer) : integer;
    if (fractionLength > 0) text += "." + fixed.fraction.substr(0, fractionLength);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of decimal digits; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return pos - start;
}

// -? digits [. digits] [(E|e) [+|-] digits], with digits on at least one side
// of the point; nothing else, not even blanks.
bool isNumberText(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') ++pos;
    std::size_t mantissaDigits = skipDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        mantissaDigits += skipDigits(text, pos);
    }
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        if (skipDigits(text, pos) == 0) return false;
    }
    return pos == text.size();
}

// A digit other than 0 before the exponent part.
bool hasNonZeroMantissaDigit(std::string_view text) {
    for (char c : text) {
        if (c == 'E' || c == 'e') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// The reading must not follow the user's locale: the point is always ".".
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

}  // namespace

std::string formatValue(Real x) {
    return formatFixed(x, {kValueDecimals, 0, false, true});
}

std::string formatDecimals(Real x) {
    return formatFixed(x, {kValueDecimals, 0, false, false});
}

std::string formatGeneral(Real x) {
    if (!std::isfinite(x)) return nonFiniteText(x);
    Decimal d = roundedMagnitude(x);
    if (d.digits.empty()) return "0";
    roundSignificant(d, kGeneralDigits);
    dropTrailingZeros(d);
    const std::string sign = x < 0 ? "-" : "";
    // Fixed notation from 0.0001 up to 15 integer digits.
    if (d.exponent >= -4 && d.exponent < kGeneralDigits) {
        const FixedDigits fixed = toFixed(d, kGeneralDigits + 4);
        const std::string integer = withoutLeadingZeros(fixed.integer);
        const auto fractionEnd = fixed.fraction.find_last_not_of('0');
        std::string text = sign + integer;
        if (fractionEnd != std::string::npos)
            text += "." + fixed.fraction.substr(0, fractionEnd + 1);
        return text;
    }
    std::string text = sign + d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent);
}

std::string formatSeparated(Real x) {
    return formatFixed(x, {kValueDecimals, 0, true, true});
}

std::string formatHint(Real x) {
    return formatFixed(x, {kHintDecimals, 0, true, true});
}

std::string formatFixed2(Real x) {
    return formatFixed(x, {2, 2, false, false});
}

std::optional<Real> parseNumber(std::string_view text) {
    if (!isNumberText(text)) return std::nullopt;
    const std::string copy(text);
    errno = 0;
    const Real value = strtold_l(copy.c_str(), nullptr, cLocale());
    // Too large for the extended type: not a number, as the arithmetic would
    // overflow on it. Too small for even its smallest subnormal is no number
    // either, for the same reason: it would read as a 0 the text does not
    // say. A subnormal reads as the nearest value.
    if (std::isinf(value)) return std::nullopt;
    if (value == 0 && hasNonZeroMantissaDigit(text)) return std::nullopt;
    return value;
}

Real parseOrFail(std::string_view text) {
    const auto value = parseNumber(text);
    if (!value) throw CalcFailure("not a number: " + std::string(text));
    return *value;
}

Real roundEven(Real x) {
    return std::nearbyint(x);
}

}  // namespace orv
