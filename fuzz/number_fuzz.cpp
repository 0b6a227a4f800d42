// Number texts: reading any text, and writing any 80-bit value in every
// form. A value the display form writes reads back to a text that writes
// the same again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "number/number_text.h"

namespace {

void writeEveryForm(orv::Real x) {
    const std::string value = orv::formatValue(x);
    const std::string general = orv::formatGeneral(x);
    orv::formatSeparated(x);
    orv::formatHint(x);
    orv::formatFixed2(x);
    orv::fuzz::check(!value.empty() && !general.empty(), "an empty number text");
    if (!std::isfinite(x)) return;
    const auto back = orv::parseNumber(value);
    orv::fuzz::check(back.has_value(), "the display form does not read back", value);
    orv::fuzz::check(orv::formatValue(*back) == value, "the display form does not settle",
                     value + " / " + orv::formatValue(*back));
    const auto generalBack = orv::parseNumber(general);
    orv::fuzz::check(generalBack.has_value(), "the general form does not read back", general);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = orv::parseNumber(text)) writeEveryForm(*value);
    // The same bytes as an 80-bit value: every pattern, unnormals and NaNs included.
    if (size >= 10) {
        orv::Real raw = 0;
        std::memcpy(&raw, data, 10);
        writeEveryForm(raw);
    }
    return 0;
}
