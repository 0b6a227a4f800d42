#include "engine/display_cells.h"

#include <algorithm>

#include "number/number_scan.h"

namespace orv {

namespace {

void dropTrailing(std::string& text, char c) {
    while (!text.empty() && text.back() == c) text.pop_back();
}

// "1.97926189010501E4930" -> "1.9792618E4930".
std::string cutMantissa(const std::string& text, std::size_t mark) {
    const std::string exponent = text.substr(mark);
    const std::size_t room = kDisplayCells > exponent.size() ? kDisplayCells - exponent.size() : 0;
    std::string mantissa = text.substr(0, std::min(mark, room));
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    return mantissa + exponent;
}

std::size_t integerPartLength(const std::string& text) {
    return std::min(text.find('.'), text.size());
}

// "-1082152022374638" -> "-1.08215202E15": the value's exponent form, as many
// digits as the cells hold.
std::string exponentForm(const std::string& text) {
    const std::string sign = text.front() == '-' ? "-" : "";
    const std::string body = text.substr(sign.size());
    const std::size_t point = integerPartLength(body);
    std::string digits = body.substr(0, point);
    if (point < body.size()) digits += body.substr(point + 1);
    const std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return "0";
    const long exponent = static_cast<long>(point) - 1 - static_cast<long>(lead);
    const std::string suffix = "E" + std::to_string(exponent);
    const std::size_t room = kDisplayCells - suffix.size() - sign.size();
    std::string mantissa = digits.substr(lead, 1) + "." + digits.substr(lead + 1, room - 2);
    dropTrailing(mantissa, '0');
    dropTrailing(mantissa, '.');
    return sign + mantissa + suffix;
}

bool isDigitText(const std::string& text) {
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    const bool digits = std::all_of(text.begin() + start, text.end(), isDigitOrPoint);
    return digits && text.size() > start && std::count(text.begin(), text.end(), '.') <= 1;
}

}  // namespace

std::string displayCellText(const std::string& text, bool decimal) {
    if (text.size() <= kDisplayCells) return text;
    if (!decimal) return text.substr(0, kDisplayCells);
    if (const std::size_t mark = text.find('E'); mark != std::string::npos)
        return cutMantissa(text, mark);
    std::string shown = text;
    if (integerPartLength(shown) > kDisplayCells) std::erase(shown, ',');
    if (shown.size() <= kDisplayCells) return shown;
    if (integerPartLength(shown) > kDisplayCells && isDigitText(shown)) return exponentForm(shown);
    return shown.substr(0, kDisplayCells);
}

}  // namespace orv
