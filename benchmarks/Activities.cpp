// What a day change costs the client: the day's list of open activities, every sample activity open, replaces every
// activity's record, builds their tables again, tells their windows and counts every activity dot anew.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "net/NetworkManager.h"
#include "sandbox/activity/Activities.h"
#include "tests/journeys/harness/Player.h"

namespace {

using namespace Modules::Network;
using Modules::Clients;

void ActivityDayChange(benchmark::State& state) {
    constexpr double kBudgetMs = 0.5;
    Testing::Player player;
    const uint32_t roleId = player.LogIn();
    // The day's list as the sandbox makes it, and every other activity of the sample table beside it.
    auto list = GameMsg_S2C_SyncAllActivityData();
    player.sandbox.Run(
        [&](Sandbox::Game& game) { list = Sandbox::ActivityListOf(game, *game.GetStore().FindRole(roleId)); });
    for (const auto& row : Common::Config_t_activity::Instance()->Array()) {
        if (row.f_ID <= UINT8_MAX && std::ranges::count(list.m_listActivityID, row.f_ID) == 0)
            list.m_listActivityID.push_back(static_cast<uint8_t>(row.f_ID));
    }
    IMsgProcesser& processer = *NetworkManager::Instance().FindProcesser(list.kId);
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        processer.DispatchMsg(list);
        watch.Stop();
    }
    state.counters["activities"] = static_cast<double>(Clients().CActivity().CurOpenActivityTypeDic()->size());
    Benchmarks::Figure(state, "A day change refreshes every activity's state and red dot",
                       watch.MillisecondsEach(state), kBudgetMs, "ms");
}
BENCHMARK(ActivityDayChange)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
