#include "headless/number_argument.h"

#include <utility>

#include "number/plain_text.h"

namespace orv {

std::optional<int> wholeNumberArgument(std::string_view text, int min, int max) {
    const auto value = wholeNumberValue(text);
    if (!value || *value < min || *value > max) return std::nullopt;
    return static_cast<int>(*value);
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
