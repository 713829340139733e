// The pyramid's and the boss fight's windows opening on the sample content with ten times its rows: twenty gift packs
// and ten rows of every slot, thirty steps along the boss's blood.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "benchmarks/ActivityWindows.h"
#include "benchmarks/Figures.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_activity_boss.h"
#include "data/tables/Config_t_activity_pyramid_gift.h"
#include "data/tables/Config_t_activity_pyramid_reward.h"
#include "engine/base/Service.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/boss/BossView.h"
#include "features/activity/pyramid/PyramidView.h"
#include "net/NetworkManager.h"
#include "sandbox/activity/Activities.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using Benchmarks::ReadRows;
using namespace Modules::Network;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

constexpr int kScale = Benchmarks::kActivityScale;

void ScalePyramid() {
    std::vector<std::string> gifts;
    std::vector<std::string> slots;
    // A copy adds a small and a large pack with ids of their own, 2 * copy + 1 and 2 * copy + 2,
    // so copy 4 adds 9 and 10. The slots keep ids 0 to 9 in all the copies, which makes a hundred
    // rows over ten ids.
    for (int copy = 0; copy < kScale; ++copy) {
        gifts.push_back(fmt::format("8;{};5101;钥匙小包;1023,3;1023,3;3;1;-20%", 2 * copy + 1));
        gifts.push_back(fmt::format("8;{};5102;钥匙大包;1023,10|3,60;1023,10|3,60;0;2;-30%", 2 * copy + 2));
        for (int slot = 0; slot < 10; ++slot) slots.push_back(fmt::format("8;{};2002,1;2002,1;1;0;0", slot));
    }
    ReadRows<Config_t_activity_pyramid_gift>(
        "f_ActivityID;f_ID;f_RechargeID;f_Title_old;f_RewardM;f_RewardF;"
        "f_PurchaseTimes;f_GiftLevel;f_Discount",
        gifts);
    ReadRows<Config_t_activity_pyramid_reward>(
        "f_ActivityID;f_Id;f_RewardM;f_RewardF;f_Weight;f_IsConditionLimit;f_DrawBroadcast", slots);
}

// Spreads the reward steps evenly down a boss's blood of 100000, in falling order.
void ScaleBoss() {
    std::vector<std::string> steps;
    const int count = 3 * kScale;
    // Dividing by count + 1 keeps the last step above zero: with 30 steps, the first lies at
    // 100000 - 3225 = 96775 and the last at 100000 - 96774 = 3226. Multiplying before dividing
    // keeps the rounding from adding up over the steps.
    for (int step = 1; step <= count; ++step)
        steps.push_back(fmt::format("22;{};100000;{};12;1005,3;1005,3;3;1005,3|2,200;1005,3|2,200", step,
                                    100000 - step * 100000 / (count + 1)));
    ReadRows<Config_t_activity_boss>(
        "f_ActivityID;f_RewardID;f_BossBlood;f_RewardBlood;f_Days;f_RewardM;f_RewardF;"
        "f_DailyAttackCount;f_MRewardShow;f_FRewardShow",
        steps);
}

/// The rows that the views hold after the opening, beside the figure.
void CountRows(benchmark::State& state) {
    // Either view may hand back a null dictionary, which is counted as 0 instead of being read.
    // Both counters are set for both windows, though a run scales the rows of only one.
    const auto* gifts = PyramidView::PyramidGiftInfoDic();
    const auto* steps = BossView::ActivityBossDic();
    state.counters["gifts"] = gifts ? static_cast<double>(gifts->size()) : 0;
    state.counters["steps"] = steps ? static_cast<double>(steps->size()) : 0;
}

// Adds CountRows to the shared benchmark, so that the captures below need to name only a window
// and its scaler. The call inside must stay qualified, since the bare name finds this wrapper,
// which takes no counter.
void OpenScaled(benchmark::State& state, UIFlag window, void (*scale)()) {
    Benchmarks::OpenScaled(state, window, scale, CountRows);
}

// The capture's name becomes part of the benchmark's name, after OpenScaled, and can be used to
// filter a run.
BENCHMARK_CAPTURE(OpenScaled, pyramid, UIFlag::ui_activity_pyramid, ScalePyramid)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(OpenScaled, boss, UIFlag::ui_activity_sprite_fight, ScaleBoss)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
