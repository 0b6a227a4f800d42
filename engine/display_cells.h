#pragma once
// What the fourteen cells of the display show of a text that is longer.
#include <cstddef>
#include <string>

namespace orv {

inline constexpr std::size_t kDisplayCells = 14;

// The cells for `text`. A text that fits is shown whole; other radixes, and
// decimal texts whose digits before the point fit, lose their right end.
// A decimal text must not change its size on the way: an exponent form keeps
// its exponent and loses mantissa digits, thousands separators go first when
// the integer part does not fit, and an integer part that does not fit becomes
// the exponent form (digits cut, not rounded).
std::string displayCellText(const std::string& text, bool decimal);

}  // namespace orv
