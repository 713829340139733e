// The guide's highlight over the main screen: the shade with its hole, the copy of the control, the hint and the
// pointing effect add under a twentieth of a millisecond of the frame thread's time to a frame. GL's time is left out.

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
    const auto turn = [&](bool withGuide) {
        overlay.SetActive(withGuide);
        player.Step(2);
        const double start = Benchmarks::ThreadMilliseconds();
        player.Step(kFramesEach);
        return (Benchmarks::ThreadMilliseconds() - start) / kFramesEach;
    };
    Benchmarks::AddedToAFrame added;
    for (auto _ : state) {
        const double with = turn(true);
        added.Turn(with, turn(false));
    }
    overlay.SetActive(true);
    state.counters["framesEach"] = kFramesEach;
    state.counters["mean_ms"] = added.Mean();
    Benchmarks::Figure(state, "What the guide's highlight adds to a frame, at most, 19 times in 20", added.UpperBound(),
                       kBudgetMs, "ms");
}
BENCHMARK(GuideHighlightFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
