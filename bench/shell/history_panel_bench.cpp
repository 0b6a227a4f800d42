// Opening the history panel with a full history of 1,000 results, painted:
// the first opening makes the panel, later ones fill it again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <memory>
#include <vector>

#include "engine/calculator.h"
#include "headless/headless_face.h"
#include "shell/history_panel.h"

namespace {

using namespace orv;

QApplication& application() {
    static int argc = 1;
    static char name[] = "history_panel_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct FullHistory {
    HeadlessFace face;
    Calculator calc{face};
    QWidget window;
    FullHistory() {
        std::vector<HistoryEntry> entries;
        for (int i = 0; i < static_cast<int>(kHistoryLimit); ++i)
            entries.push_back({1'781'331'622 + i, std::to_string(i) + "*12.5+3/7",
                               std::to_string(i * 12.5 + 3.0 / 7)});
        calc.restoreHistory(entries);
        window.resize(432, 439);
        window.show();
    }
};

void openAndPaint(HistoryPanel& panel) {
    panel.open();
    panel.repaint();
    QCoreApplication::processEvents();
}

void BM_FirstOpeningOfTheHistoryPanel(benchmark::State& state) {
    application();
    FullHistory rig;
    for (auto _ : state) {
        auto panel = std::make_unique<HistoryPanel>(rig.calc, &rig.window);
        openAndPaint(*panel);
        state.PauseTiming();
        if (panel->list()->count() != static_cast<int>(kHistoryLimit))
            state.SkipWithError("the list is not full");
        panel.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpeningOfTheHistoryPanel)->Unit(benchmark::kMillisecond);

void BM_OpeningTheHistoryPanelAgain(benchmark::State& state) {
    application();
    FullHistory rig;
    HistoryPanel panel(rig.calc, &rig.window);
    for (auto _ : state) {
        openAndPaint(panel);
        state.PauseTiming();
        panel.closeByButton();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpeningTheHistoryPanelAgain)->Unit(benchmark::kMillisecond);

}  // namespace
