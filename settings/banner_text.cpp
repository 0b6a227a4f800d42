#include "settings/banner_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <optional>

#include "number/plain_text.h"

namespace orv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes read as GBK, as UTF-8; none when they are not GBK.
std::optional<std::string> fromGbk(std::string_view bytes) {
    const iconv_t converter = ::iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(bytes.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    // GBK takes at most 2 bytes for a character UTF-8 writes in at most 3,
    // and 1 for an ASCII byte: twice the input is always room enough.
    const std::size_t result = ::iconv(converter, &in, &inLeft, &to, &outLeft);
    ::iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string bannerLineOf(std::string_view bytes) {
    std::string text;
    if (isUtf8(bytes)) {
        text = bytes;
    } else if (auto gbk = fromGbk(bytes)) {
        text = std::move(*gbk);
    } else {
        text = utf8Repaired(bytes);
    }
    if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    const auto end = text.find('\n');
    if (end != std::string::npos) text.resize(end);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace orv
