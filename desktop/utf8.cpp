#include "desktop/utf8.h"

#include "number/plain_text.h"

namespace orv::desktop {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    for (size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(text, at);
        if (sequence.length == 0) {
            points += U'\uFFFD';
            ++at;
        } else {
            points += sequence.point;
            at += sequence.length;
        }
    }
    return points;
}

}  // namespace orv::desktop
