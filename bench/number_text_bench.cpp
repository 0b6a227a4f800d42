#include <benchmark/benchmark.h>

#include "number/number_text.h"

namespace {

// Every key press formats and reads a few values, and the evaluator does so on
// each rewriting step: both must stay far below a frame's time.
void BM_FormatValue(benchmark::State& state) {
    const orv::Real values[] = {1.0L / 3, 1234567.125L, -9223372036854775807.0L, 1e-9L};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::formatValue(values[i++ % 4]));
    }
}
BENCHMARK(BM_FormatValue);

void BM_FormatGeneral(benchmark::State& state) {
    const orv::Real values[] = {1.0L / 3, 1.5e20L, 0.00001L, 123456789012345.0L};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::formatGeneral(values[i++ % 4]));
    }
}
BENCHMARK(BM_FormatGeneral);

void BM_ParseNumber(benchmark::State& state) {
    const char* texts[] = {"0.333333333333333", "1234567", "-2.5E-7", "1,000"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::parseNumber(texts[i++ % 4]));
    }
}
BENCHMARK(BM_ParseNumber);

}  // namespace
