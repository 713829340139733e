// The whole of a window's first opening: its bundle, its art, its nodes, its texts and its meshes. GL's time is left
// out.

#include <benchmark/benchmark.h>

#include "features/help/ui/UI_HelpImageTextWnd.h"
#include "features/help/ui/UI_HelpWnd.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::UI;

/// Each iteration has a client of its own, so that nothing has been cached, glyphs included.
void OpenWindowFirstTime(benchmark::State& state, UIFlag window, std::any data) {
    Testing::Player player;
    for (auto _ : state) {
        state.PauseTiming();
        player.Start();
        UIManager::CleanAllWnd();
        player.Step();
        state.ResumeTiming();

        UIManager::ShowUISync(window, data);
        player.WaitFor(EnumName(window));
        player.Step();
    }
}

void Settings(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK_CAPTURE(OpenWindowFirstTime, text, UIFlag::ui_help, HelpType::GroupBuy)->Apply(Settings);
BENCHMARK_CAPTURE(OpenWindowFirstTime, ownAtlas, UIFlag::ui_mode_help, std::any())->Apply(Settings);
BENCHMARK_CAPTURE(OpenWindowFirstTime, pictures, UIFlag::ui_help_image_text, HelpImageTextType::Party)->Apply(Settings);

}  // namespace
