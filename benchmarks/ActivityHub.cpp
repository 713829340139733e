// The activity hub over a list of 40 open activities: from the main screen's tap to a built list of the hub's kinds,
// with the first activity's window in the hub, within 50 ms. Tabs come one a frame, so the figure counts those frames.

#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/ui/UI_ActivityHubWnd.h"
#include "net/NetworkManager.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::UI;
using Modules::Clients;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr size_t kActivities = 40;

/// Every sample activity, the continuous recharge first so that its window is the one the hub opens, and then again
/// until there are 40; a type named twice keeps one tab.
Modules::Network::GameMsg_S2C_SyncAllActivityData FortyActivities() {
    Modules::Network::GameMsg_S2C_SyncAllActivityData msg;
    std::vector<uint8_t> ids{static_cast<uint8_t>(EActivityType::eKeeprecharge)};
    for (const auto& row : Config_t_activity::Instance()->Array()) {
        if (row.f_ID <= UINT8_MAX) ids.push_back(static_cast<uint8_t>(row.f_ID));
    }
    while (msg.m_listActivityID.size() < kActivities)
        msg.m_listActivityID.push_back(ids[msg.m_listActivityID.size() % ids.size()]);
    return msg;
}

Handle<ActivityCenterGroupCtr> Centre() {
    const Handle<UIPanelBase> hub = UIManager::GetUIWnd(UIFlag::ui_activity_hub);
    return hub ? static_cast<UI_ActivityHubWnd&>(*hub).Centre() : Handle<ActivityCenterGroupCtr>{};
}

void OpenTheHubOver40Activities(benchmark::State& state) {
    constexpr Milliseconds kBudget(50);
    Testing::Player player;
    player.LogIn();
    const auto msg = FortyActivities();
    Modules::Network::NetworkManager::Instance()
        .FindProcesser(Modules::Network::GameMsg_S2C_SyncAllActivityData::kId)
        ->DispatchMsg(msg);
    Milliseconds opening(0);
    size_t tabs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        UIManager::ShowUISync(UIFlag::ui_activity_hub);
        player.WaitUntil([] { return Centre() && Centre()->IsInit(); });
        player.WaitFor("ui_activity_continuous_recharge");
        opening += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        tabs = Centre()->ListedTypes().size();
        UIManager::HideUIWnd(UIFlag::ui_activity_hub);
        player.Step(2);
        state.ResumeTiming();
    }
    state.counters["open"] = static_cast<double>(Clients().CActivity().ListOpenActivity().size());
    state.counters["tabs"] = static_cast<double>(tabs);
    Benchmarks::Figure(state, "The activity hub with 40 activities opened", (opening / state.iterations()).count(),
                       kBudget.count(), "ms");
}
BENCHMARK(OpenTheHubOver40Activities)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
