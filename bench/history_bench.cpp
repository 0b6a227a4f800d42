// What recording a result costs the equals key: the same key with recording
// off and on, in one run. Recording here does what the desktop does: the
// entry goes to the list and is appended to a real history file, which is
// rewritten with the newest entries every thousand results or so.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/calculator.h"
#include "headless/headless_face.h"
#include "history/history_file.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

class FileFace : public HeadlessFace {
public:
    explicit FileFace(const std::string& path) : file_(path) { file_.load(); }
    bool storeHistoryEntry(const HistoryEntry& entry) override { return file_.append(entry); }

private:
    HistoryFile file_;
};

struct Folder {
    fs::path path;
    Folder() {
        std::string templ = (fs::temp_directory_path() / "orvanta-history-bench-XXXXXX").string();
        path = ::mkdtemp(templ.data());
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// 1+2 =, the equals key alone timed; argument 1 records the result.
void BM_EqualsKey(benchmark::State& state) {
    const bool recording = state.range(0) == 1;
    Folder folder;
    FileFace face((folder.path / "history").string());
    Calculator calc(face);
    calc.state().voiceOn = false;
    calc.setHistoryRecording(recording);
    calc.start();
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* key : {"c", "k1", "kadd", "k2"}) calc.press(key, MouseButton::Left);
        state.ResumeTiming();
        calc.press("kdy", MouseButton::Left);
    }
    if (recording && calc.history().empty()) state.SkipWithError("nothing was recorded");
    state.SetLabel(recording ? "recording" : "not recording");
}
BENCHMARK(BM_EqualsKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
