// Building the window outline from the face's mask: done at start-up, when the
// small window closes and when the stay-on-top option changes.
#include <benchmark/benchmark.h>

#include <QImage>

#include "shell/window/window_shape.h"

static void initPictures() {
    Q_INIT_RESOURCE(pictures);
}

static void BM_OutlineOfTheFaceMask(benchmark::State& state) {
    initPictures();
    const QImage mask(QStringLiteral(":/pictures/MAIN_MASK.png"));
    if (mask.isNull()) {
        state.SkipWithError("the mask picture is missing");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(orv::outlineRegion(mask, 432, 438));
}
BENCHMARK(BM_OutlineOfTheFaceMask)->Unit(benchmark::kMicrosecond);
