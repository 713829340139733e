// The limited buy over its sample offers ten times over: from the hub's call to a window that shows every offer's cell,
// within 50 ms. Cells come one a frame, so the figure counts those frames.

#include <benchmark/benchmark.h>

#include <algorithm>

#include <fmt/format.h>

#include "benchmarks/Figures.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "engine/base/Service.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/limitbuy/LimitBuyView.h"
#include "features/activity/limitbuy/ui/UI_ActivityLimitBuyWnd.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::UI;
using Modules::Clients;

constexpr int kTimes = 10;

/// Every sample offer of the running limited buy, ten times, under ids of their own; the number of offers that a
/// player of `sex` is shown.
size_t TenTimesTheOffers(uint32_t activityId, uint8_t sex) {
    // The columns are named in the order in which the format below fills them, so a column added
    // here needs its value at the same place there.
    std::string text =
        "f_ActivityType\tf_ActivityID\tf_ExchangeID\tf_ItemID\tf_Sex\tf_MaterialItem\tf_LimitType\t"
        "f_LimitValue\tf_Old_price\tf_gift\n";
    // The rows are copied by value, because they are still counted after Read has changed the
    // table they came from.
    std::vector<Item_t_activity_limitbuy> rows;
    for (const auto& row : Config_t_activity_limitbuy::Instance()->Array()) {
        if (row.f_ActivityID == activityId) rows.push_back(row);
    }
    // The id is not reset between copies: with three offers, the first copy takes 1 to 3 and the
    // second 4 to 6.
    uint32_t id = 1;
    for (int copy = 0; copy < kTimes; ++copy) {
        for (const auto& row : rows) {
            text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", row.f_ActivityType, row.f_ActivityID, id++,
                                row.f_ItemID, row.f_Sex, row.f_MaterialItem, row.f_LimitType, row.f_LimitValue,
                                row.f_Old_price, row.f_gift);
        }
    }
    Engine::Service<TableSet>().Read(SchemaOf(typeid(Config_t_activity_limitbuy)), text);
    // Called after the read, so that whatever it takes from the table comes from the scaled
    // offers.
    LimitBuyView::InitLimitBuyConst(activityId);
    constexpr uint8_t kBothSexes = 2;
    // One copy is counted and multiplied, since all copies share their sexes. With offers for
    // sexes 0, 1 and 2, a player of sex 1 is shown two of them, which makes 20.
    const auto shown = std::ranges::count_if(rows, [sex](const Item_t_activity_limitbuy& row) {
        const auto rowSex = static_cast<uint8_t>(row.f_Sex);
        return rowSex == kBothSexes || rowSex == sex;
    });
    return static_cast<size_t>(shown) * kTimes;
}

// Gives 0 while the window is missing or not showing, so it can be polled from the moment of the
// call. Inactive cells are left out.
size_t CellsShown() {
    const Handle<UIPanelBase> window = UIManager::GetUIWnd(UIFlag::ui_activity_limit_buy);
    if (!window || !UIManager::ContainsShowing(UIFlag::ui_activity_limit_buy)) return 0;
    return window->GetNode().GetComponentsInTree<ActivityLimitBuyItemCell>(Node::Inactive::Skip).size();
}

void OpenTheLimitedBuyOnTenTimesItsOffers(benchmark::State& state) {
    constexpr double kBudgetMs = 50;
    Testing::Player player;
    player.LogIn();
    const auto* running = LimitBuyView::mCurLimitBuyInfo();
    // Without a running activity there is no id to scale, so the benchmark reports an error before
    // the loop and records no figure.
    if (!running) return state.SkipWithError("the limited buy does not run");
    const size_t offers =
        TenTimesTheOffers(running->config->f_ID, static_cast<uint8_t>(Clients().CPlayer().RoleInfo()->RoleSex));
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        UI_ActivityLimitBuyWnd::CreateUI();
        // The wait is for an exact match, so the count made above must follow the same rule for
        // sexes as the window does.
        player.WaitUntil([&] { return CellsShown() == offers; });
        watch.Stop();
        // Hiding the window and letting two frames pass is kept out of both the watch and the
        // benchmark's own time, and makes the next iteration open the window anew.
        state.PauseTiming();
        UIManager::HideUIWnd(UIFlag::ui_activity_limit_buy);
        player.Step(2);
        state.ResumeTiming();
    }
    state.counters["offers"] = static_cast<double>(offers);
    Benchmarks::Figure(state, "The limited buy with ten times its offers opened", watch.MillisecondsEach(state),
                       kBudgetMs, "ms");
}
BENCHMARK(OpenTheLimitedBuyOnTenTimesItsOffers)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
