// From a client's launch until its login window has been drawn, against the sandbox. Frames follow each other at once.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "tests/journeys/harness/Player.h"

namespace {

constexpr double kBudgetMs = 250;

void ReachTheLoginWindow(Testing::Player& player) {
    player.Launch();
    player.WaitInRealTime([] { return Testing::IsShown("ui_login"); });
    player.Draw();
}

/// With an empty data folder, into which the package's files are copied first.
void FirstStart(benchmark::State& state) {
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<Testing::Player>();
        state.ResumeTiming();
        watch.Start();
        ReachTheLoginWindow(*player);
        watch.Stop();
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    Benchmarks::Figure(state, "From a first start to the login window", watch.MillisecondsEach(state), kBudgetMs, "ms");
}

void LaterStart(benchmark::State& state) {
    Testing::Player player;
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
    Benchmarks::Figure(state, "From a later start to the login window", watch.MillisecondsEach(state), kBudgetMs, "ms");
}

BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(LaterStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
