// Formulas of any size end, computed or failed, within a fraction of a second:
// deeply nested functions and brackets through the panel's computation (the
// CLI's eval) and through the formula line's stepping (the equals key).
#include <benchmark/benchmark.h>

#include <string>

#include "formula/formula_steps.h"
#include "formula/panel.h"
#include "headless/recording_eval_host.h"

namespace {

// An operation at the bottom, so the formula line's stepping has work to do.
std::string nested(const std::string& open, std::size_t bytes) {
    std::string formula;
    const std::size_t depth = (bytes - 3) / (open.size() + 1);
    for (std::size_t i = 0; i < depth; ++i) formula += open;
    formula += "5+1";
    formula.append(depth, ')');
    return formula;
}

std::string shape(int index, std::size_t bytes) {
    switch (index) {
        case 0:
            return nested("abs(", bytes);
        case 1:
            return nested("sin(", bytes);
        case 2:
            return nested("(", bytes);
        default: {
            std::string sum = "1";
            while (sum.size() + 2 <= bytes) sum += "+1";
            return sum;
        }
    }
}

const char* const kShapeNames[] = {"abs(", "sin(", "(", "1+1+"};

// bytes: 130,000 (the deepest case found), 32,767 (a full panel field).
void BM_PanelComputesNested(benchmark::State& state) {
    const std::string formula = shape(static_cast<int>(state.range(0)), state.range(1));
    state.SetLabel(kShapeNames[state.range(0)]);
    for (auto _ : state) {
        orv::RecordingEvalHost host(true);
        const orv::PanelRun run = orv::computeFormula({formula, formula, ""}, false, host);
        benchmark::DoNotOptimize(run.outcome);
    }
}
BENCHMARK(BM_PanelComputesNested)
    ->ArgsProduct({{0, 1, 2, 3}, {32767, 130000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FormulaLineStepsNested(benchmark::State& state) {
    const std::string formula = shape(static_cast<int>(state.range(0)), state.range(1));
    state.SetLabel(kShapeNames[state.range(0)]);
    for (auto _ : state) {
        orv::RecordingEvalHost host(true);
        const auto settled = orv::stepWhileOperator(
            formula, host, orv::formulaStepLimit(orv::operatorsAndBrackets(formula)));
        benchmark::DoNotOptimize(settled);
    }
}
BENCHMARK(BM_FormulaLineStepsNested)
    ->ArgsProduct({{0, 1, 2, 3}, {32767, 130000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
