// The group buy's and bingo's windows opening on the sample content with ten times its rows: fifty reward rows of the
// group's five slots, and sixty lines of the bingo board.

#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_activity_bingo_reward.h"
#include "data/tables/Config_t_activity_groupbuy_reward.h"
#include "engine/base/Service.h"
#include "features/activity/ActivityMessages.h"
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

void ScaleGroupBuy() {
    std::vector<std::string> rows;
    for (int copy = 0; copy < kScale; ++copy) {
        for (int slot = 0; slot < 5; ++slot) rows.push_back(fmt::format("7;{};2,150|1005,2;2,150|1005,2", slot));
    }
    ReadRows<Config_t_activity_groupbuy_reward>("f_ActivityID;f_ID;f_MaleRewards;f_FemaleRewards", rows);
}

void ScaleBingo() {
    static constexpr const char* kLines[] = {"0,1,2,3", "4,5,6,7", "8,9,10,11", "12,13,14,15", "0,4,8,12"};
    std::vector<std::string> rows;
    int id = 1;
    for (int copy = 0; copy < kScale; ++copy) {
        for (int line = 0; line < 5; ++line, ++id)
            rows.push_back(fmt::format("6;{};{};0;{};1,2000;1,2000", id, line < 4 ? 1 : 2, kLines[line]));
        rows.push_back(fmt::format("6;{};3;0;0,5,10,15;10402,1|3,100|1007,3;50402,1|3,100|1007,3", id++));
    }
    ReadRows<Config_t_activity_bingo_reward>("f_ActivityID;f_ID;f_RewardType;f_Indexes;f_Cells;f_RewardM;f_RewardF",
                                             rows);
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
    Benchmarks::Figure(state, fmt::format("{} opens on ten times the sample rows", EnumName(window)),
                       (opening / state.iterations()).count(), kBudgetMs, "ms");
}

BENCHMARK_CAPTURE(OpenScaled, groupBuy, UIFlag::ui_activity_group_buying, ScaleGroupBuy)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(OpenScaled, bingo, UIFlag::ui_activity_bingo, ScaleBingo)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
