#include "headless/number_argument.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace orv {

std::optional<int> wholeNumberArgument(std::string_view text, int min, int max) {
    // from_chars takes no "+" and no spaces; its range error covers overflow.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> numberPairArgument(std::string_view text, char separator,
                                                      int min, int max) {
    const std::size_t split = text.find(separator);
    if (split == std::string_view::npos) return std::nullopt;
    const auto first = wholeNumberArgument(text.substr(0, split), min, max);
    const auto second = wholeNumberArgument(text.substr(split + 1), min, max);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

}  // namespace orv
