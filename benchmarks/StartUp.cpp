// From a client's launch until its login window has been drawn, against the sandbox. Frames follow each other at once.

#include <benchmark/benchmark.h>

#include "tests/journeys/harness/Player.h"

namespace {

void ReachTheLoginWindow(Testing::Player& player) {
    player.Launch();
    player.WaitInRealTime([] { return Testing::IsShown("ui_login"); });
    player.Draw();
}

/// With an empty data folder, into which the package's files are copied first.
void FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<Testing::Player>();
        state.ResumeTiming();
        ReachTheLoginWindow(*player);
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}

void LaterStart(benchmark::State& state) {
    Testing::Player player;
    player.Start();
    for (auto _ : state) {
        state.PauseTiming();
        player.Quit();
        state.ResumeTiming();
        ReachTheLoginWindow(player);
    }
}

BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(LaterStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
