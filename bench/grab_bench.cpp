// The grab of a long column of figures: ~64 KB, one figure per line, as a
// table column copied to the clipboard.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "formula/grab.h"
#include "headless/recording_eval_host.h"

namespace {

std::string columnOfFigures(std::size_t bytes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> whole(0, 999999);
    std::uniform_int_distribution<int> cents(0, 99);
    std::string column;
    while (column.size() + 12 < bytes)
        column += std::to_string(whole(random)) + "." + std::to_string(cents(random)) + "\r\n";
    return column;
}

void grabColumn(benchmark::State& state, orv::GrabPath path) {
    const std::string selection = columnOfFigures(64 * 1024);
    orv::RecordingEvalHost host;
    std::size_t steps = 0;
    for (auto _ : state) {
        const orv::GrabRun run = orv::grabSelection(selection, orv::CaptureMode::Sum, host, path);
        steps = run.evaluation.steps;
        benchmark::DoNotOptimize(run.evaluation.value);
    }
    state.counters["figures"] = static_cast<double>(steps + 1);
}

void BM_GrabColumn(benchmark::State& state) {
    grabColumn(state, orv::GrabPath::Fastest);
}
BENCHMARK(BM_GrabColumn)->Unit(benchmark::kMillisecond);

void BM_GrabColumnStepByStep(benchmark::State& state) {
    grabColumn(state, orv::GrabPath::StepByStep);
}
BENCHMARK(BM_GrabColumnStepByStep)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
