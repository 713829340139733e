/// The sandbox's upkeep of a large store while nobody plays: it must not spend a core looking for changes.
#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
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

}  // namespace
