// What the battle-pass window costs on its hundred levels: a frame of scrolling through them. Only the rows in view
// exist, so a frame should not depend on the number of levels.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "core/module/ClientSystemManager.h"
#include "engine/ui/Panel.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/battlepass/ClientBattlePass.h"
#include "features/battlepass/ui/UI_BpWnd.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::UI;
using Modules::Clients;

constexpr uint32_t kLevels = 100;

// Scrolling: the level rows are dragged from the first level to the last and back, at a screenful a second.
void BattlePassScroll(benchmark::State& state) {
    constexpr double kBudgetMs = 0.6;
    Testing::Player player;
    player.LogIn();
    if (Clients().CBattlePass().IdolRoadSeason().MaxBpLevel() != kLevels) {
        return state.SkipWithError("the sample battle pass does not have a hundred levels");
    }
    UI_BpWnd::CreateUI();
    player.WaitFor("ui_bp/levelList");
    player.StepSeconds(1);
    ScrollView& scroll = *player.Find("ui_bp/levelList").Parent()->GetComponent<ScrollView>();
    Node& content = scroll.GetNode();
    Panel& panel = scroll.GetPanel();
    const float step = panel.ClipSize().x / 60;
    const float start = content.LocalPosition().x;

    int frame = 0;
    float furthest = 0;
    size_t rows = 0;
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        // Leftwards for 600 frames, then back, as a finger would move the rows.
        const float by = (frame++ / 600) % 2 == 0 ? -step : step;
        watch.Start();
        const Vec3 at = content.LocalPosition() + Vec3(by, 0, 0);
        content.SetLocalPosition(at);
        panel.SetClipOffset({-at.x, 0});
        player.Step();
        watch.Stop();
        furthest = std::max(furthest, std::abs(at.x - start));
        rows = std::max(rows, content.GetComponentsInTree<NormalBpCellCtr>(Node::Inactive::Skip).size());
    }
    state.counters["rows"] = static_cast<double>(rows);
    if (furthest < 5 * panel.ClipSize().x) state.SkipWithError("the scrolling passed too few levels to measure");
    if (rows >= kLevels) state.SkipWithError("the list made a row for every level");
    Benchmarks::Figure(state, "A frame of scrolling the battle pass's 100 levels", watch.MillisecondsEach(state),
                       kBudgetMs, "ms");
}
BENCHMARK(BattlePassScroll)->Unit(benchmark::kMicrosecond)->Iterations(2400);

}  // namespace
