#pragma once
// Number bases and the text conversions between them. All conversions are
// pure text-to-text functions; "0" and "0." always map to "0.".
#include <optional>
#include <string>
#include <string_view>

namespace orv {

enum class Radix { Hex, Dec, Oct, Bin };

std::string HexToDec(std::string_view text);
std::string DecToHex(std::string_view text);
std::string OctToDec(std::string_view text);  // throws CalcFailure on a non-digit
std::string DecToOct(std::string_view text);
std::string BinToDec(std::string_view text);  // throws CalcFailure on a non-digit
std::string DecToBin(std::string_view text);

// The text converted from `radix` to decimal (unchanged in decimal); nothing
// when it is no number of that base: a non-digit in octal or binary, a
// hexadecimal text beyond the extended range.
std::optional<std::string> decimalOf(std::string_view text, Radix radix);
// decimalOf for a text that must convert: throws CalcFailure when it does not.
std::string toDecimal(std::string_view text, Radix radix);
// The decimal text converted into `radix` (unchanged in decimal).
std::string fromDecimal(std::string_view text, Radix radix);

}  // namespace orv
