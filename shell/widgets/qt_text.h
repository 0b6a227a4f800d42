#pragma once
// The core's texts are UTF-8 std::strings; Qt's are QStrings.
#include <QString>
#include <string_view>

namespace orv {

inline QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orv
