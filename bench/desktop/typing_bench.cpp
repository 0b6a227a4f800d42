// The calculator's own part of typing a result into the window beneath:
// putting the characters on keys and sending their XTEST events, up to the
// server having taken every one (the target's own reading is not in it).
// Needs an X display; run it on a private one: xvfb-run -a build/desktop/typing_bench
// Keys go to whatever has the focus there (nothing, on a bare server).
#include <benchmark/benchmark.h>

#include <string>

#include "desktop/utf8.h"
#include "desktop/x11_typing.h"

namespace {

using orv::desktop::decodeUtf8;
using orv::desktop::x11::KeyTyper;

void typeText(benchmark::State& state, const std::string& utf8, bool freshKeys) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    const std::u32string text = decodeUtf8(utf8);
    {
        KeyTyper typer(display);
        for (auto _ : state) {
            // A fresh calculator maps every character anew.
            if (freshKeys) typer.restoreBorrowed();
            auto plan = typer.prepare(text);
            if (!plan) {
                state.SkipWithError("too few spare keycodes");
                break;
            }
            typer.type(*plan);
        }
        state.counters["per_character"] = benchmark::Counter(
            static_cast<double>(text.size()),
            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    XCloseDisplay(display);
}

void digits(benchmark::State& state) {
    typeText(state, "12345678.9", false);
}
void repeatedDigits(benchmark::State& state) {
    typeText(state, "1000000", false);
}
void rmbWordingMapped(benchmark::State& state) {
    typeText(state, "人民币壹佰贰拾叁万肆仟伍佰陆拾柒圆捌角玖分", false);
}
void rmbWordingFreshKeys(benchmark::State& state) {
    typeText(state, "人民币壹佰贰拾叁万肆仟伍佰陆拾柒圆捌角玖分", true);
}

}  // namespace

BENCHMARK(digits)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(repeatedDigits)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(rmbWordingMapped)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(rmbWordingFreshKeys)->Unit(benchmark::kMicrosecond)->UseRealTime();
