/*
 * Times how long a window takes to open once a table's rows have been swapped for a larger set.
 * The order of the preparation matters: the login comes first, then the new rows, then the
 * activity list again, and only after that are the windows cleared, so none left from the login or
 * the relisting is still there. The stopwatch covers showing the window, waiting for it and one
 * further frame.
 */
#include "benchmarks/ActivityWindows.h"

#include <algorithm>

#include "benchmarks/Figures.h"
#include "benchmarks/Settling.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "engine/base/Service.h"
#include "features/activity/ActivityMessages.h"
#include "net/NetworkManager.h"
#include "sandbox/activity/Activities.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace Benchmarks {

using Modules::UI::UIFlag;
using Modules::UI::UIManager;

void ReadRows(const std::type_info& table, const std::string& header, const std::vector<std::string>& rows) {
    std::string text = header + "\n";
    for (const std::string& row : rows) text += row + "\n";
    // Header and rows are both converted, so no value may itself hold a ';': "1;20" becomes two
    // fields with a tab between them.
    std::ranges::replace(text, ';', '\t');
    Engine::Service<Common::TableSet>().Read(Common::SchemaOf(table), text);
}

void RelistActivities(Testing::Player& player, uint32_t roleId) {
    auto list = Modules::Network::GameMsg_S2C_SyncAllActivityData();
    // The role is looked up in the sandbox's store, so the login has to come before this.
    player.sandbox.Run(
        [&](Sandbox::Game& game) { list = Sandbox::ActivityListOf(game, *game.GetStore().FindRole(roleId)); });
    Modules::Network::NetworkManager::Instance().FindProcesser(list.kId)->DispatchMsg(list);
}

void OpenScaled(benchmark::State& state, UIFlag window, void (*scale)(), void (*counters)(benchmark::State&),
                double budgetMs) {
    Testing::Player player;
    Stopwatch opening;
    for (auto _ : state) {
        state.PauseTiming();
        const uint32_t roleId = player.LogIn();
        scale();
        RelistActivities(player, roleId);
        UIManager::CleanAllWnd();
        player.Step();
        LetTheLoadingPictureDecode(player);
        state.ResumeTiming();

        opening.Start();
        UIManager::ShowUISync(window);
        player.WaitFor(Common::EnumName(window));
        player.Step();
        opening.Stop();
    }
    if (counters) counters(state);
    Waited(state, fmt::format("{} opens on ten times the sample rows", Common::EnumName(window)), opening, budgetMs);
}

}  // namespace Benchmarks
