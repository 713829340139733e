// From a client's launch until its login window has been drawn, against the sandbox. The client runs as a player's
// does: in a window, with the anti-aliasing that it chooses for itself (none where the processor draws), and through
// its own frame loop, which draws every frame and paces them.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/Figures.h"
#include "tests/journeys/harness/Player.h"

namespace {

constexpr double kBudgetMs = 250;

/// In a window of the display that the tests have, with sound going nowhere.
struct PlayersClient : Testing::Player {
    PlayersClient() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        display = Engine::Display::Window;
        samples.reset();
    }
};

/// The frame in which the window first shows is drawn before the condition is tested.
void ReachTheLoginWindow(Testing::Player& player) {
    player.Launch();
    player.RunInRealTimeUntil([] { return Testing::IsShown("ui_login"); });
}

/// With an empty data folder, into which the package's files are copied first.
void FirstStart(benchmark::State& state) {
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<PlayersClient>();
        state.ResumeTiming();
        watch.Start();
        ReachTheLoginWindow(*player);
        watch.Stop();
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    Benchmarks::Waited(state, "From a first start to the login window", watch, kBudgetMs);
}

void LaterStart(benchmark::State& state) {
    PlayersClient player;
    player.Start();
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        player.Quit();
        state.ResumeTiming();
        watch.Start();
        ReachTheLoginWindow(player);
        watch.Stop();
    }
    Benchmarks::Waited(state, "From a later start to the login window", watch, kBudgetMs);
}

BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(LaterStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
