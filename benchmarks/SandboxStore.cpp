/// The sandbox's upkeep of a large store while nobody plays, which must not spend a core looking for changes, and what
/// a request that changes the store costs until its answer may go out.
#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "commons/player/PlayerMessages.h"
#include "sandbox/room/Company.h"
#include "sandbox/server/Server.h"
#include "tests/support/Folders.h"

namespace {

constexpr int kAccounts = 94'000;

/// Every account with a role, as a long-running sandbox would have them.
std::string StoreOfManyAccounts() {
    std::string accounts;
    std::string roles;
    for (int i = 0; i < kAccounts; ++i) {
        const char* comma = i == 0 ? "" : ",\n";
        accounts += fmt::format(
            R"({}{{"name": "player{}", "roleId": {}, "sections": {{"credential": {{"salt": "{:032x}", "hash": "{:064x}"}}}}}})",
            comma, i, 10001 + i, i, i);
        roles += fmt::format(
            R"({}{{"id": {}, "name": "Dancer{}", "simulated": false, "sections": {{"notes": {{"coins": [{}, 2, 3]}}}}}})",
            comma, 10001 + i, i, i);
    }
    return fmt::format(R"({{"accounts": [{}], "roles": [{}], "world": {{}}}})", accounts, roles);
}

/// Milliseconds of one core for each second that the idle sandbox runs. The aim is a hundredth of one.
void KeepAnIdleStoreOf94000Accounts(benchmark::State& state) {
    constexpr double kBudget = 0.01;
    constexpr double kStepSeconds = 0.5;
    Testing::TemporaryFolder folder;
    const Sandbox::ServerOptions options{Testing::ContentFolder(), folder / "store.json"};
    Platform::WriteAtomically(options.storeFile, StoreOfManyAccounts());
    Sandbox::Server server(options);

    Benchmarks::Stopwatch upkeep;
    for (auto _ : state) {
        upkeep.Start();
        server.Advance(kStepSeconds);
        upkeep.Stop();
    }
    const double seconds = kStepSeconds * static_cast<double>(state.iterations());
    Benchmarks::Figure(state, "Upkeep of an idle sandbox with 94,000 accounts, a second",
                       upkeep.Milliseconds() / seconds, kBudget, "ms");
}
BENCHMARK(KeepAnIdleStoreOf94000Accounts)->Unit(benchmark::kMillisecond)->Iterations(40);

/// Milliseconds of the server for each request that changes its player's role, from its handling to the end of the step
/// that may answer it: a player alone, and each of two hundred who ask in the same step.
void AnswerARequestThatChangesTheRole(benchmark::State& state) {
    const auto players = static_cast<int>(state.range(0));
    const double budget = players == 1 ? 5 : 1;
    Testing::TemporaryFolder folder;
    Sandbox::Server server({Testing::ContentFolder(), folder / "store.json"});
    std::vector<Engine::Handle<Sandbox::Session>> sessions;
    server.Run([&](Sandbox::Game& game) {
        game.State<Sandbox::Company>().isExpected = false;
        for (int i = 0; i < players; ++i) {
            Sandbox::Session& session = game.OpenSession();
            session.account = &game.GetStore().AddAccount(fmt::format("player{}", i));
            session.Enter(game.CreateRole(fmt::format("Dancer{}", i)));
            sessions.emplace_back(session);
        }
    });
    server.Advance(0);

    Benchmarks::Stopwatch handling;
    bool open = false;
    for (auto _ : state) {
        open = !open;
        const auto request = Modules::Network::GameMsg_C2S_UpdatePlayerSwitch::Of(
            Common::PlayerSwitches{{Common::EPlayerSwitch::EPlayerSwitch_FriendApply, open}});
        handling.Start();
        server.Run([&](Sandbox::Game&) {
            for (const auto& session : sessions) session->Request(request);
        });
        server.Advance(0);
        handling.Stop();
    }
    Benchmarks::Figure(state, fmt::format("A request that changes its role, to its answer, one of {}", players),
                       handling.MillisecondsEach(state) / players, budget, "ms");
}
BENCHMARK(AnswerARequestThatChangesTheRole)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
