#include "number/radix.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "number/number_text.h"
#include "number/real.h"

namespace orv {

namespace {

constexpr const char* kZeroText = "0.";

bool isZeroText(std::string_view text) {
    return text == "0" || text == "0.";
}

// The magnitude of the decimal text's integer part, as 64 unsigned bits.
// A magnitude of 2^64 or more keeps only its low 64 bits, so every number
// gets a result (1.8446744073709551621E19, that is 2^64 + 5, gives 5) and the
// signed minimum -2^63 gives 2^63 like the two's-complement absolute value.
std::uint64_t integerMagnitude(std::string_view decimalText) {
    Real magnitude = std::trunc(std::fabs(parseOrFail(decimalText)));
    // Exact: fmod never rounds, and multiples of 2^64 lose nothing below it.
    if (magnitude >= kTwoTo64) magnitude = std::fmod(magnitude, kTwoTo64);
    return static_cast<std::uint64_t>(magnitude);
}

std::string toHexDigits(std::uint64_t n) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[n % 16]);
        n /= 16;
    } while (n != 0);
    return digits;
}

// Octal and binary keep only the low 32 bits, read as a signed number; a
// value that is not positive there has no digits at all.
std::string decimalToSmallRadix(std::string_view text, unsigned base) {
    if (isZeroText(text)) return kZeroText;
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(integerMagnitude(text)));
    if (low <= 0) return "";
    std::string digits;
    for (auto n = static_cast<std::uint32_t>(low); n != 0; n /= base) {
        digits.insert(digits.begin(), static_cast<char>('0' + n % base));
    }
    return digits;
}

// Each character is a decimal digit weighted by base^k; the sum wraps in
// 32-bit two's complement, so only the weights' low 32 bits count. Nothing
// for a text with a character that is no decimal digit.
std::optional<std::string> smallRadixToDecimal(std::string_view text, unsigned base) {
    if (isZeroText(text)) return kZeroText;
    std::uint32_t sum = 0;
    std::uint32_t weight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it < '0' || *it > '9') return std::nullopt;
        sum += static_cast<std::uint32_t>(*it - '0') * weight;
        weight *= base;
    }
    return std::to_string(static_cast<std::int32_t>(sum));
}

// Characters other than 0-9 and upper-case A-F count as zero digits.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Only a text of thousands of digits sums beyond the extended range.
std::optional<std::string> hexToDecimal(std::string_view text) {
    if (isZeroText(text)) return kZeroText;
    Real sum = 0;
    Real weight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        sum += hexDigitValue(*it) * weight;
        weight *= 16;
    }
    if (!std::isfinite(sum)) return std::nullopt;
    return formatValue(sum);
}

std::string orFail(std::optional<std::string> decimal, std::string_view text) {
    if (!decimal) throw CalcFailure("not a number of its base: " + std::string(text));
    return std::move(*decimal);
}

}  // namespace

std::string HexToDec(std::string_view text) {
    return orFail(hexToDecimal(text), text);
}

std::string DecToHex(std::string_view text) {
    if (isZeroText(text)) return kZeroText;
    return toHexDigits(integerMagnitude(text));
}

std::string OctToDec(std::string_view text) {
    return orFail(smallRadixToDecimal(text, 8), text);
}

std::string DecToOct(std::string_view text) {
    return decimalToSmallRadix(text, 8);
}

std::string BinToDec(std::string_view text) {
    return orFail(smallRadixToDecimal(text, 2), text);
}

std::string DecToBin(std::string_view text) {
    return decimalToSmallRadix(text, 2);
}

std::optional<std::string> decimalOf(std::string_view text, Radix radix) {
    switch (radix) {
        case Radix::Hex:
            return hexToDecimal(text);
        case Radix::Oct:
            return smallRadixToDecimal(text, 8);
        case Radix::Bin:
            return smallRadixToDecimal(text, 2);
        case Radix::Dec:
            break;
    }
    return std::string(text);
}

std::string toDecimal(std::string_view text, Radix radix) {
    return orFail(decimalOf(text, radix), text);
}

std::string fromDecimal(std::string_view text, Radix radix) {
    switch (radix) {
        case Radix::Hex:
            return DecToHex(text);
        case Radix::Oct:
            return DecToOct(text);
        case Radix::Bin:
            return DecToBin(text);
        case Radix::Dec:
            break;
    }
    return std::string(text);
}

}  // namespace orv
