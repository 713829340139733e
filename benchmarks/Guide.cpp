// The guide's highlight over the main screen: the shade with its hole, the copy of the control, the hint and the
// pointing effect add under half a millisecond to a frame. GL's time is left out.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "sandbox/guide/Guide.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;

constexpr int kFramesEach = 30;

/// A newcomer past the welcome, with the mall's icon highlighted.
void ArriveAtTheHighlight(Testing::Player& player) {
    player.LogIn([](Sandbox::Game&, Sandbox::Role& role) { Sandbox::BeginGuide(role); });
    player.WaitUntil([&] {
        if (Testing::IsShown("ui_guid_discription/mNextTips")) player.Tap("ui_guid_discription/mNextTips");
        return Testing::IsShown("ui_guid/mDisArea");
    });
    player.StepSeconds(1);
}

void GuideHighlightFrame(benchmark::State& state) {
    constexpr double kBudgetMs = 0.05;
    Testing::Player player;
    ArriveAtTheHighlight(player);
    Node& overlay = player.Find("ui_guid");
    Benchmarks::Stopwatch shown;
    Benchmarks::Stopwatch bare;
    // The two kinds of frame take turns, so that whatever else the capital does falls on both alike.
    for (auto _ : state) {
        for (const bool withGuide : {true, false}) {
            overlay.SetActive(withGuide);
            player.Step(2);
            Benchmarks::Stopwatch& watch = withGuide ? shown : bare;
            watch.Start();
            player.Step(kFramesEach);
            watch.Stop();
        }
    }
    overlay.SetActive(true);
    const double added = (shown.Milliseconds() - bare.Milliseconds()) / (state.iterations() * kFramesEach);
    state.counters["framesEach"] = kFramesEach;
    Benchmarks::Figure(state, "What the guide's highlight adds to a frame", std::max(added, 0.0), kBudgetMs, "ms");
}
BENCHMARK(GuideHighlightFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
