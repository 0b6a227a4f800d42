// The formula panel's clean-up and compute loop on any typed text, and on
// texts far beyond the field's size: deep nesting and long chains, grown
// from a short input, must end (computed or failed) as quickly as any.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formula/panel.h"
#include "fuzz/fuzz_support.h"
#include "headless/recording_eval_host.h"
#include "number/number_text.h"

namespace {

// Up to about 130 KB: the input's first third repeated, its middle third
// once, its last third repeated as often ("abs(" ... "5" ... ")").
constexpr std::size_t kGrownSize = 130000;

std::string grown(const std::string& input) {
    const std::size_t third = input.size() / 3;
    const std::string open = input.substr(0, third);
    const std::string middle = input.substr(third, input.size() - 2 * third);
    const std::string close = input.substr(input.size() - third);
    std::string text;
    if (open.empty()) return input;
    const std::size_t times = kGrownSize / (open.size() + close.size());
    for (std::size_t i = 0; i < times; ++i) text += open;
    text += middle;
    for (std::size_t i = 0; i < times; ++i) text += close;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    if (size == 0) return 0;
    const bool degrees = data[0] & 1;
    const bool stepMode = data[0] & 2;
    std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 4) typed = grown(typed);

    const std::string cleaned = orv::cleanUpFormula(typed);
    for (char c : cleaned) {
        orv::fuzz::check(c != ' ' && static_cast<unsigned char>(c) < 128,
                         "a space or a non-ASCII byte survived the clean-up", cleaned);
    }

    orv::RecordingEvalHost host(degrees);
    const orv::PanelRun run = orv::computeFormula({typed, typed, ""}, stepMode, host);
    orv::fuzz::check(run.steps.size() <= static_cast<std::size_t>(orv::kPanelStepLimit),
                     "the panel took more than 256 steps", typed);
    orv::fuzz::check(!stepMode || run.steps.size() <= 1, "step mode took more than one step",
                     typed);
    for (const std::string& caption : host.captions)
        orv::fuzz::check(caption == orv::kErrorCaption, "an error box with another caption", typed);
    if (run.outcome == orv::PanelOutcome::Number) {
        const auto value = orv::parseNumber(run.fields.formula);
        orv::fuzz::check(value.has_value() && *value == run.value,
                         "the number shown is not the panel's text", run.fields.formula);
    }
    if (run.outcome == orv::PanelOutcome::UnbalancedBrackets) {
        orv::fuzz::check(run.steps.empty() && host.boxes.size() == 1,
                         "unbalanced brackets were stepped or not reported once", typed);
    }
    return 0;
}
