#include "words/chinese_words.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "number/number_text.h"
#include "number/real.h"

namespace orv {
namespace {

constexpr std::array<std::string_view, 10> kDigitNames = {"零", "壹", "贰", "叁", "肆",
                                                          "伍", "陆", "柒", "捌", "玖"};
// Index 0 is unused: the lowest digit of a group carries the group unit instead.
constexpr std::array<std::string_view, 4> kPositionUnits = {"", "拾", "佰", "仟"};
// 万 and 亿 repeat so that five groups of four digits can be named.
constexpr std::array<std::string_view, 5> kGroupUnits = {"圆", "万", "亿", "万", "亿"};
constexpr std::string_view kZero = "零";
constexpr std::string_view kWan = "万";
constexpr std::string_view kYuan = "圆";
constexpr std::string_view kPrefix = "人民币";

// Beyond 18 integer digits the two-decimal writing turns to an exponent form,
// which has no wording.
constexpr std::size_t kMaxIntegerDigits = 18;
constexpr Real kFirstUnwordable = 1e18L;

struct TwoDecimals {
    std::string integerDigits;  // no sign, no leading zeros except a lone "0"
    char tenths;
    char hundredths;
    bool negative = false;  // below zero, and not 0.00 once rounded

    bool integerIsZero() const { return integerDigits == "0"; }
    bool fractionIsZero() const { return tenths == '0' && hundredths == '0'; }
};

std::string_view digitName(char digit) {
    return kDigitNames[digit - '0'];
}

bool isDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return !text.empty();
}

std::optional<Real> readAmount(std::string_view text) {
    const auto value = parseNumber(text);
    if (!value || std::fabs(*value) >= kFirstUnwordable) return std::nullopt;
    return value;
}

// The two-decimal writing of `value`, refused unless it is a plain digit string:
// rounding at the 18th significant digit can still carry a value just below
// 10^18 over the limit.
std::optional<std::string> plainFixed2(Real value) {
    const std::string fixed = formatFixed2(value);
    const std::size_t digitsStart = fixed.starts_with('-') ? 1 : 0;
    const std::size_t point = fixed.find('.');
    if (point == std::string::npos || point - digitsStart > kMaxIntegerDigits ||
        fixed.size() != point + 3 || !isDigits(fixed.substr(digitsStart, point - digitsStart)) ||
        !isDigits(fixed.substr(point + 1)))
        return std::nullopt;
    return fixed;
}

// The digits without the sign; whether there was one is kept beside them.
std::optional<TwoDecimals> absoluteTwoDecimals(std::string_view text) {
    const auto amount = readAmount(text);
    const auto fixed = amount ? plainFixed2(std::fabs(*amount)) : std::nullopt;
    if (!fixed) return std::nullopt;
    const std::size_t point = fixed->find('.');
    TwoDecimals digits{fixed->substr(0, point), (*fixed)[point + 1], (*fixed)[point + 2]};
    digits.negative = *amount < 0 && !(digits.integerIsZero() && digits.fractionIsZero());
    return digits;
}

// A negative amount is read with 负 before its numerals: dropping the sign
// would word a debt as a credit.
constexpr std::string_view kNegative = "负";

// Built from the lowest digit upwards, so that whether a zero is written
// depends on the digit to its right. The result always ends with 圆.
std::string integerWords(std::string_view digits) {
    std::string words;
    char previous = '0';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char digit = digits[digits.size() - 1 - i];
        const std::size_t position = i % 4;
        const std::size_t group = i / 4;
        if (position != 0) {
            if (digit != '0')
                words.insert(0, std::string(digitName(digit)).append(kPositionUnits[position]));
            else if (previous != '0')
                words.insert(0, kZero);
        } else {
            std::string piece = digit != '0' ? std::string(digitName(digit)) : std::string();
            piece.append(kGroupUnits[group]);
            // An all-zero 万 group below an 亿 leaves a bare 万 that the 亿 takes over.
            const bool takesOverWan = (group == 2 || group == 4) && words.starts_with(kWan);
            if (takesOverWan)
                words.replace(0, kWan.size(), piece);
            else
                words.insert(0, piece);
        }
        previous = digit;
    }
    return words;
}

std::string rmbFraction(const TwoDecimals& amount) {
    std::string words;
    if (amount.tenths != '0')
        words.append(digitName(amount.tenths)).append("角");
    else if (!amount.integerIsZero())
        words.append(kZero);
    if (amount.hundredths != '0') words.append(digitName(amount.hundredths)).append("分");
    return words;
}

std::string integerNumerals(const TwoDecimals& amount) {
    if (amount.integerIsZero()) return std::string(kZero);
    std::string words = integerWords(amount.integerDigits);
    words.resize(words.size() - kYuan.size());
    return words;
}

}  // namespace

std::optional<std::string> DecToRmbWords(std::string_view text) {
    const auto twoDecimals = absoluteTwoDecimals(text);
    if (!twoDecimals) return std::nullopt;
    const TwoDecimals& amount = *twoDecimals;
    if (amount.integerIsZero() && amount.fractionIsZero()) return "人民币零圆整";
    std::string words(kPrefix);
    if (amount.negative) words.append(kNegative);
    if (!amount.integerIsZero()) words.append(integerWords(amount.integerDigits));
    if (amount.fractionIsZero()) return words.append("整");
    return words.append(rmbFraction(amount));
}

// The decimals follow a 点 after the integer numerals (零 when the integer part
// is 0), and a zero first decimal is read out, as in 壹拾点零伍.
std::optional<std::string> DecToChineseWords(std::string_view text) {
    const auto twoDecimals = absoluteTwoDecimals(text);
    if (!twoDecimals) return std::nullopt;
    const TwoDecimals& amount = *twoDecimals;
    std::string words = amount.negative ? std::string(kNegative) : std::string();
    words.append(integerNumerals(amount));
    if (amount.fractionIsZero()) return words;
    words.append("点").append(digitName(amount.tenths));
    if (amount.hundredths != '0') words.append(digitName(amount.hundredths));
    return words;
}

std::optional<std::string> yuanText(std::string_view text) {
    const auto amount = readAmount(text);
    const auto fixed = amount ? plainFixed2(*amount) : std::nullopt;
    if (!fixed) return std::nullopt;
    return "￥" + *fixed;
}

}  // namespace orv
