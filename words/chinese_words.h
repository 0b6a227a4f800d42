#pragma once
// Chinese capital numerals and RMB amount wording of decimal number texts.
#include <string>
#include <string_view>

namespace orv {

std::string DecToRmbWords(std::string_view text);      // 人民币…圆…角…分
std::string DecToChineseWords(std::string_view text);  // capital numerals
std::string yuanText(std::string_view text);           // "￥" + two decimals

}  // namespace orv
