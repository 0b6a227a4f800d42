#pragma once
// Whole numbers written in command-line and key-script arguments (a precision,
// a capture mode, a table row, a pixel). One reader for all of them, so "1abc",
// "1.5", " 1" or a number beyond the type never slips through as something else.
#include <optional>
#include <string_view>
#include <utility>

namespace orv {

// Optional "-", then decimal digits and nothing else, within [min, max];
// nullopt otherwise (overflow included).
std::optional<int> wholeNumberArgument(std::string_view text, int min, int max);

// "X,Y": two whole numbers, each within [min, max].
std::optional<std::pair<int, int>> numberPairArgument(std::string_view text, char separator,
                                                      int min, int max);

}  // namespace orv
