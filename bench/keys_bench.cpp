// One key press through the core on the headless face.
#include <benchmark/benchmark.h>

#include "engine/calculator.h"
#include "headless/headless_face.h"

namespace {

using orv::Calculator;
using orv::HeadlessFace;
using orv::MouseButton;

struct Rig {
    HeadlessFace face;
    Calculator calc{face};
    Rig() {
        calc.setStartConditions({.voiceOn = false});
        calc.start();
    }
    void press(const char* key) { calc.press(key, MouseButton::Left); }
};

void BM_DigitKey(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.press("k7");
        state.PauseTiming();
        rig.press("c");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DigitKey);

void BM_OperatorKey(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.press("c");
        rig.press("k1");
        rig.press("k2");
        rig.press("kadd");
        rig.press("k3");
        state.ResumeTiming();
        rig.press("ksum");
    }
}
BENCHMARK(BM_OperatorKey);

// The equals key on a formula of ten terms: 1+2*3-4/5+6*7-8/9+10.
void BM_EqualsOnTenTerms(benchmark::State& state) {
    static const char* const kKeys[] = {"k1",   "kadd", "k2",   "ksum", "k3",   "ksub", "k4",
                                        "kdiv", "k5",   "kadd", "k6",   "ksum", "k7",   "ksub",
                                        "k8",   "kdiv", "k9",   "kadd", "k1",   "k0"};
    Rig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.press("c");
        for (const char* key : kKeys) rig.press(key);
        state.ResumeTiming();
        rig.press("kdy");
    }
}
BENCHMARK(BM_EqualsOnTenTerms);

}  // namespace
