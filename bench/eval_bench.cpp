// The formula panel's example reduced to a number, one step at a time.
#include <benchmark/benchmark.h>

#include <string>

#include "formula/eval_formula.h"
#include "headless/recording_eval_host.h"

namespace {

void BM_EvalExampleToNumber(benchmark::State& state) {
    const std::string example = "2+(18-10)/7^2+sin(1)+sqrt(sqrt(5),3)*2";
    orv::RecordingEvalHost host(true);
    for (auto _ : state) {
        std::string text = example;
        for (int step = 0; step < 256; ++step) {
            std::string next = orv::EvalFormula(text, true, host);
            if (next == text) break;
            text = std::move(next);
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EvalExampleToNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
