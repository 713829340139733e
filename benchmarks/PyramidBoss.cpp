// The pyramid's and the boss fight's windows opening on the sample content with ten times its rows: twenty gift packs
// and ten rows of every slot, thirty steps along the boss's blood.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "benchmarks/Figures.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_activity_boss.h"
#include "data/tables/Config_t_activity_pyramid_gift.h"
#include "data/tables/Config_t_activity_pyramid_reward.h"
#include "engine/base/Service.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/records/BossView.h"
#include "features/activity/records/PyramidView.h"
#include "net/NetworkManager.h"
#include "sandbox/activity/Activities.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::Network;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

constexpr int kScale = 10;

template <class Table>
void ReadRows(const std::string& header, const std::vector<std::string>& rows) {
    std::string text = header + "\n";
    for (const std::string& row : rows) text += row + "\n";
    std::ranges::replace(text, ';', '\t');
    Engine::Service<TableSet>().Read(SchemaOf(typeid(Table)), text);
}

void ScalePyramid() {
    std::vector<std::string> gifts;
    std::vector<std::string> slots;
    for (int copy = 0; copy < kScale; ++copy) {
        gifts.push_back(fmt::format("8;{};5101;钥匙小包;1023,3;1023,3;3;1;-20%", 2 * copy + 1));
        gifts.push_back(fmt::format("8;{};5102;钥匙大包;1023,10|3,60;1023,10|3,60;0;2;-30%", 2 * copy + 2));
        for (int slot = 0; slot < 10; ++slot) slots.push_back(fmt::format("8;{};2002,1;2002,1;1;0;0", slot));
    }
    ReadRows<Config_t_activity_pyramid_gift>("f_ActivityID;f_ID;f_RechargeID;f_Title_old;f_RewardM;f_RewardF;"
                                             "f_PurchaseTimes;f_GiftLevel;f_Discount",
                                             gifts);
    ReadRows<Config_t_activity_pyramid_reward>(
        "f_ActivityID;f_Id;f_RewardM;f_RewardF;f_Weight;f_IsConditionLimit;f_DrawBroadcast", slots);
}

void ScaleBoss() {
    std::vector<std::string> steps;
    const int count = 3 * kScale;
    for (int step = 1; step <= count; ++step)
        steps.push_back(fmt::format("22;{};100000;{};12;1005,3;1005,3;3;1005,3|2,200;1005,3|2,200", step,
                                    100000 - step * 100000 / (count + 1)));
    ReadRows<Config_t_activity_boss>("f_ActivityID;f_RewardID;f_BossBlood;f_RewardBlood;f_Days;f_RewardM;f_RewardF;"
                                     "f_DailyAttackCount;f_MRewardShow;f_FRewardShow",
                                     steps);
}

/// Each iteration logs in anew, scales the rows and hands the client the day's list again, so that the views are
/// built from the scaled rows; then the window opens for the first time.
void OpenScaled(benchmark::State& state, UIFlag window, void (*scale)()) {
    constexpr double kBudgetMs = 50;
    Testing::Player player;
    std::chrono::duration<double, std::milli> opening(0);
    for (auto _ : state) {
        state.PauseTiming();
        const uint32_t roleId = player.LogIn();
        scale();
        auto list = GameMsg_S2C_SyncAllActivityData();
        player.sandbox.Run(
            [&](Sandbox::Game& game) { list = Sandbox::ActivityListOf(game, *game.GetStore().FindRole(roleId)); });
        NetworkManager::Instance().FindProcesser(list.kId)->DispatchMsg(list);
        UIManager::CleanAllWnd();
        player.Step();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        UIManager::ShowUISync(window);
        player.WaitFor(EnumName(window));
        player.Step();
        opening += std::chrono::steady_clock::now() - start;
    }
    const auto* gifts = PyramidView::PyramidGiftInfoDic();
    const auto* steps = BossView::ActivityBossDic();
    state.counters["gifts"] = gifts ? static_cast<double>(gifts->size()) : 0;
    state.counters["steps"] = steps ? static_cast<double>(steps->size()) : 0;
    Benchmarks::Figure(state, fmt::format("{} opens on ten times the sample rows", EnumName(window)),
                       (opening / state.iterations()).count(), kBudgetMs, "ms");
}

BENCHMARK_CAPTURE(OpenScaled, pyramid, UIFlag::ui_activity_pyramid, ScalePyramid)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(OpenScaled, boss, UIFlag::ui_activity_sprite_fight, ScaleBoss)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
