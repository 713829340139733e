// Firing an event must allocate nothing once its pool is warm, and an empty patch slot must cost next to nothing.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "tests/support/Allocations.h"
#include "core/event/EventModule.h"
#include "core/script/Patchable.h"

namespace {

using namespace Modules;

struct ScoreEventArgs : EventOf<ScoreEventArgs> {
    uint32_t Score = 0;
    std::string Name;
    FIELDS(Score, Name)
};

struct Scoreboard : Object {
    void OnScore(const ScoreEventArgs& event) { total += event.Score; }

    [[gnu::noinline]] void Add(uint32_t score) { total += score; }

    [[gnu::noinline]] void AddWithSlot(uint32_t score) {
        PATCHABLE(Scoreboard::AddWithSlot, score);
        total += score;
    }

    uint64_t total = 0;
};

/// One event at once and one through the queue, each to four handlers.
void FireEvents(benchmark::State& state) {
    EventModule events;
    std::array<Scoreboard, 4> boards;
    for (Scoreboard& board : boards) events.Subscribe(Bind(&board, &Scoreboard::OnScore));
    const auto fireBoth = [&] {
        events.FireNow(nullptr, ScoreEventArgs::Create(1, "a name too long to be stored inline"));
        events.Fire(nullptr, ScoreEventArgs::Create(1, "a name too long to be stored inline"));
        events.Update();
    };
    fireBoth();

    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = Testing::AllocationCount();
        fireBoth();
        allocations += Testing::AllocationCount() - before;
    }
    Benchmarks::Figure(state, "Allocations in firing events once the pool is warm", static_cast<double>(allocations), 0,
                       "");
}
BENCHMARK(FireEvents)->Iterations(100000);

void CallOperation(benchmark::State& state, void (Scoreboard::*operation)(uint32_t)) {
    // One load and one test, at a few cycles.
    constexpr double kSlotBudgetNs = 1;
    static double withoutSlotNs = 0;
    Scoreboard board;
    Benchmarks::Stopwatch watch;
    watch.Start();
    for (auto _ : state) (board.*operation)(1);
    watch.Stop();
    benchmark::DoNotOptimize(board.total);
    const double ns = watch.MillisecondsEach(state) * 1e6;
    // The plain call runs first.
    if (operation == &Scoreboard::Add) {
        withoutSlotNs = ns;
        return;
    }
    Benchmarks::Figure(state, fmt::format("An empty patch slot's cost, beside a call of {:.2f} ns", withoutSlotNs),
                       ns - withoutSlotNs, kSlotBudgetNs, "ns");
}
BENCHMARK_CAPTURE(CallOperation, WithoutSlot, &Scoreboard::Add)->Iterations(200000000);
BENCHMARK_CAPTURE(CallOperation, WithEmptySlot, &Scoreboard::AddWithSlot)->Iterations(200000000);

}  // namespace
