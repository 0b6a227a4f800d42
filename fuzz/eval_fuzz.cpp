// One evaluator step, and a formula stepped as the equals key and the grab
// step it (while an operator is left, at most the panel's 256 steps). A plain
// chain must end on the same text whether stepped or taken by the shortcut.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formula/eval_formula.h"
#include "formula/operator_chain.h"
#include "formula/panel.h"
#include "fuzz/fuzz_support.h"
#include "headless/recording_eval_host.h"

namespace {

std::string reduce(std::string text, orv::EvalHost& host, int& steps) {
    steps = 0;
    while (orv::hasOperator(text) && steps < orv::kPanelStepLimit) {
        text = orv::EvalFormula(text, false, host);
        ++steps;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    if (size == 0) return 0;
    const bool degrees = data[0] & 1;
    const bool showErrors = data[0] & 2;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    // A step reports failures inside a bracket with a box whatever it was asked.
    orv::RecordingEvalHost stepHost(degrees);
    orv::EvalFormula(text, showErrors, stepHost);

    orv::RecordingEvalHost host(degrees);
    int steps = 0;
    const std::string reduced = reduce(text, host, steps);
    orv::fuzz::check(steps <= orv::kPanelStepLimit, "more steps than the limit", text);

    if (const auto chain = orv::reduceOperatorChain(text)) {
        orv::fuzz::check(chain->text == reduced, "the chain shortcut and the steps differ",
                         text + " -> " + chain->text + " / " + reduced);
        orv::fuzz::check(chain->steps == steps, "the chain shortcut counts other steps", text);
        orv::fuzz::check(chain->divisionsByZero == host.divisionsByZero,
                         "the chain shortcut counts other divisions by zero", text);
    }
    return 0;
}
