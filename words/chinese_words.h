#pragma once
// Chinese capital numerals and RMB amount wording of decimal number texts.
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Each wording of a decimal text; nothing for a text that is no number or
// for 10^18 and beyond, which the two-decimal writing puts in exponent form.
std::optional<std::string> DecToRmbWords(std::string_view text);      // 人民币…圆…角…分
std::optional<std::string> DecToChineseWords(std::string_view text);  // capital numerals
std::optional<std::string> yuanText(std::string_view text);           // "￥" + two decimals

}  // namespace orv
