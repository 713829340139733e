// The designer store opening on the sample content with ten times its rows (forty pools, thirty gift packages), and a
// ten-draw from the reply to its results on the reward window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "benchmarks/ActivityWindows.h"
#include "benchmarks/Figures.h"
#include "benchmarks/Settling.h"
#include "core/module/ClientSystemManager.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_activity_designerstore.h"
#include "data/tables/Config_t_activity_designerstore_gift.h"
#include "engine/base/Service.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/designerstore/ClientActivityDesignerStore.h"
#include "net/NetworkManager.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/player/Rewards.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using Benchmarks::ReadRows;
using Benchmarks::RelistActivities;
using namespace Modules::Network;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

constexpr int kScale = Benchmarks::kActivityScale;
/// The store's draws are paid in inspiration; a ten-draw of the first pool costs nine.
constexpr uint32_t kInspiration = 21;
constexpr uint32_t kTenPrice = 9;
constexpr const char* kWnd = "ui_activity_designerstore";

void ScaleStore() {
    constexpr const char* kNames[] = {"nova", "velvet", "aurora", "lumen"};
    std::vector<std::string> pools;
    std::vector<std::string> gifts;
    for (int copy = 0; copy < kScale; ++copy) {
        for (int kind = 0; kind < 4; ++kind) {
            pools.push_back(
                fmt::format("13;{};21,1;1301;1302;21,9;1301,1303;1302,1303;1305;1306;30;"
                            "10402,1|80902,1|10601,1;50402,1|80902,1|50601,1;ds_bg_{};ds_role_{};Pool {}",
                            copy * 4 + kind + 1, kNames[kind], kNames[kind], copy * 4 + kind + 1));
        }
        for (int level = 1; level <= 3; ++level)
            gifts.push_back(fmt::format("13;{};灵感小礼包;21,10|1,2000;21,10|1,2000;3;{};-20%", 1300 + level, level));
    }
    ReadRows<Config_t_activity_designerstore>(
        "f_ActivityID;f_PoolID;f_OnePrice;f_MaleOneDropID;f_FemaleOneDropID;f_TenPrice;f_TenMaleNormalDropID;"
        "f_TenFemaleNormalDropID;f_TenMaleSpecialDropID;f_TenFemaleSpecialDropID;f_UltimateTimes;"
        "f_MaleUltimateRewards;f_FemaleUltimateRewards;f_BGtextureUI;f_BGtextureRole;f_TabName",
        pools);
    ReadRows<Config_t_activity_designerstore_gift>(
        "f_ActivityID;f_RechargeID;f_Title_old;f_RewardM;f_RewardF;f_PurchaseTimes;f_GiftLevel;f_Discount", gifts);
}

/// Each iteration logs in anew and scales the rows; then the store opens for the first time, on its first tab.
void OpenScaledStore(benchmark::State& state) {
    constexpr double kBudgetMs = 35;
    Testing::Player player;
    Benchmarks::Stopwatch opening;
    size_t pools = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const uint32_t roleId = player.LogIn();
        ScaleStore();
        RelistActivities(player, roleId);
        UIManager::CleanAllWnd();
        player.Step();
        Benchmarks::LetTheLoadingPictureDecode(player);
        state.ResumeTiming();

        opening.Start();
        UIManager::ShowUISync(UIFlag::ui_activity_designerstore);
        player.WaitFor(std::string(kWnd) + "/m_tabGroup/tab0");
        player.Step();
        opening.Stop();
        pools = Modules::Clients().CDesignerStore().ListSort().size();
    }
    state.counters["pools"] = static_cast<double>(pools);
    Benchmarks::Waited(state, "ui_activity_designerstore opens on ten times the sample rows", opening, kBudgetMs);
}

using Clock = std::chrono::steady_clock;
Clock::time_point g_sandboxStarted;
/// What the sandbox's step took of the frame being timed, on the wall's clock.
Clock::duration g_sandboxTime{};

void SandboxStepping() {
    g_sandboxStarted = Clock::now();
}

void SandboxStepped() {
    g_sandboxTime += Clock::now() - g_sandboxStarted;
}

/// A ten-draw against the sandbox, with the store open. The card's animation runs for a second or more by design, so
/// the figure is the longest frame from the draw's request to its rewards on the reward window: the frame that takes
/// the reply, starts the card and, later, the one that lays out the ten rewards.
void TenDrawResults(benchmark::State& state) {
    constexpr double kBudgetMs = 4;
    Testing::Player player;
    player.LogIn([](Sandbox::Game& game, Sandbox::Role& role) { Sandbox::Grant(game, role, {{kInspiration, 9000}}); });
    UIManager::ShowUISync(UIFlag::ui_activity_designerstore);
    player.WaitFor(std::string(kWnd) + "/m_tabGroup/tab0");
    player.StepSeconds(1);
    const uint8_t pool = Modules::Clients().CDesignerStore().ListSort().front();
    const auto draw = [&](double* longest) {
        Modules::Clients().CDesignerStore().SendBuy(pool, kTenPrice);
        const auto timedStep = [&] {
            g_sandboxTime = {};
            const auto start = Clock::now();
            player.Step();
            const std::chrono::duration<double, std::milli> frame = Clock::now() - start - g_sandboxTime;
            if (longest) *longest = std::max(*longest, frame.count());
        };
        // Ten seconds of frames at most: a refused draw never brings the reward window.
        for (int frame = 0; !UIManager::ContainsShowing(UIFlag::ui_item_reward); ++frame) {
            if (frame == 600) throw std::runtime_error("the ten-draw brought no reward window");
            timedStep();
        }
        // The frame after the window is asked for lays its rewards out.
        timedStep();
        player.WaitFor("ui_item_reward/btnOk");
        player.Tap("ui_item_reward/btnOk");
        player.WaitForGone("ui_item_reward");
    };
    // The first draw loads the card's effect, which the store then keeps while it is open.
    draw(nullptr);
    // The sandbox shares the client's thread and steps at the start of its frame. The draw and the write that makes
    // its result durable before the reply are the server's work, which a player's client does not wait for in a frame.
    player.sandbox.onStepping = &SandboxStepping;
    player.sandbox.onStepped = &SandboxStepped;
    double longest = 0;
    for (auto _ : state) draw(&longest);
    player.sandbox.onStepping = nullptr;
    player.sandbox.onStepped = nullptr;
    Benchmarks::Figure(state, "a designer-store ten-draw's longest frame from the reply to its results", longest,
                       kBudgetMs, "ms");
}

BENCHMARK(OpenScaledStore)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TenDrawResults)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
