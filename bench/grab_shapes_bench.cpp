// The grab's worst selections at its 65,535-byte limit: long chains inside
// brackets, deep nesting, many small brackets, and shapes the shortcut cannot
// take, which end on the work budget. Every one must stay far below the time
// a user would notice.
#include <benchmark/benchmark.h>

#include <string>

#include "formula/grab.h"
#include "headless/recording_eval_host.h"

namespace {

std::string repeated(const std::string& head, const std::string& unit, const std::string& tail) {
    std::string text = head;
    while (text.size() + unit.size() + tail.size() <= orv::kGrabByteLimit) text += unit;
    return text + tail;
}

std::string nested(const std::string& open, const std::string& close, const std::string& core) {
    const std::size_t levels = (orv::kGrabByteLimit - core.size()) / (open.size() + close.size());
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) text += open;
    text += core;
    for (std::size_t i = 0; i < levels; ++i) text += close;
    return text;
}

void grabShape(benchmark::State& state, const std::string& selection) {
    orv::RecordingEvalHost host;
    orv::GrabRun run;
    for (auto _ : state) {
        run = orv::grabSelection(selection, orv::CaptureMode::Sum, host);
        benchmark::DoNotOptimize(run.evaluation.value);
    }
    state.counters["steps"] = run.evaluation.steps;
    state.counters["failed"] = !run.formula || orv::grabFailed(run.evaluation.outcome);
}

void BM_GrabThirdsInBrackets(benchmark::State& state) {
    grabShape(state, repeated("(", "1/3+", "1/3)"));
}
BENCHMARK(BM_GrabThirdsInBrackets)->Unit(benchmark::kMillisecond);

void BM_GrabOnesInBrackets(benchmark::State& state) {
    grabShape(state, repeated("(", "1+", "1)"));
}
BENCHMARK(BM_GrabOnesInBrackets)->Unit(benchmark::kMillisecond);

void BM_GrabManySmallBrackets(benchmark::State& state) {
    grabShape(state, repeated("", "(1/3*2)+", "1"));
}
BENCHMARK(BM_GrabManySmallBrackets)->Unit(benchmark::kMillisecond);

void BM_GrabDeepLeftNesting(benchmark::State& state) {
    grabShape(state, nested("(", "+1)", "1"));
}
BENCHMARK(BM_GrabDeepLeftNesting)->Unit(benchmark::kMillisecond);

void BM_GrabDeepRightNesting(benchmark::State& state) {
    grabShape(state, nested("1+(", ")", "1"));
}
BENCHMARK(BM_GrabDeepRightNesting)->Unit(benchmark::kMillisecond);

void BM_GrabDeepBareNesting(benchmark::State& state) {
    grabShape(state, nested("(", ")", "0-1"));
}
BENCHMARK(BM_GrabDeepBareNesting)->Unit(benchmark::kMillisecond);

// No ")" ever closes the bracket: every step is a full rescan.
void BM_GrabUnclosedBracket(benchmark::State& state) {
    grabShape(state, repeated("(", "1+", "1"));
}
BENCHMARK(BM_GrabUnclosedBracket)->Unit(benchmark::kMillisecond);

// Each bracket holds a number no step can read: the shortcut stops at every one.
void BM_GrabUnreadableBrackets(benchmark::State& state) {
    grabShape(state, repeated("", "(1.2.3)+", "1"));
}
BENCHMARK(BM_GrabUnreadableBrackets)->Unit(benchmark::kMillisecond);

// A failed bracket leaves the invalid-expression text in the formula.
void BM_GrabFailedBrackets(benchmark::State& state) {
    grabShape(state, repeated("", "(+)+", "1"));
}
BENCHMARK(BM_GrabFailedBrackets)->Unit(benchmark::kMillisecond);

// Products past 10^18 are written in the exponent form, which the shortcut leaves to the steps.
void BM_GrabHugeProducts(benchmark::State& state) {
    grabShape(state, repeated("", "999999999*", "1"));
}
BENCHMARK(BM_GrabHugeProducts)->Unit(benchmark::kMillisecond);

void BM_GrabSignsAndDivisionsByZero(benchmark::State& state) {
    grabShape(state, repeated("(-", "1/0--", "1)"));
}
BENCHMARK(BM_GrabSignsAndDivisionsByZero)->Unit(benchmark::kMillisecond);

}  // namespace
