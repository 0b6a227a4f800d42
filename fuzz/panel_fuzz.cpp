// The formula panel's clean-up and compute loop on any typed text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formula/panel.h"
#include "fuzz/fuzz_support.h"
#include "headless/recording_eval_host.h"
#include "number/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    if (size == 0) return 0;
    const bool degrees = data[0] & 1;
    const bool stepMode = data[0] & 2;
    const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);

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
