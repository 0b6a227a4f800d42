// The Chinese wordings of any text and of any value's display form: never a
// broken UTF-8 sequence. A text that is no number, or an amount too large to
// word, has no wording, which the callers show as an error.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "number/number_text.h"
#include "number/plain_text.h"
#include "number/real.h"
#include "words/chinese_words.h"

namespace {

template <typename Wording>
void word(Wording wording, std::string_view text) {
    if (const auto words = wording(text))
        orv::fuzz::check(orv::isUtf8(*words), "a wording is not UTF-8", *words);
}

void wordEveryWay(std::string_view text) {
    word(orv::DecToRmbWords, text);
    word(orv::DecToChineseWords, text);
    word(orv::yuanText, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (orv::isUtf8(text)) wordEveryWay(text);
    if (size >= 10) {
        orv::Real raw = 0;
        std::memcpy(&raw, data, 10);
        wordEveryWay(orv::formatValue(raw));
        wordEveryWay(orv::formatFixed2(raw));
    }
    return 0;
}
