// Firing an event must allocate nothing once its pool is warm, and an empty patch slot must cost next to nothing.

#include <benchmark/benchmark.h>

#include "benchmarks/Allocations.h"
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
        const uint64_t before = Benchmarks::AllocationCount();
        fireBoth();
        allocations += Benchmarks::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["budget"] = 0;
    if (allocations > 0) state.SkipWithError("firing allocated once the pool was warm");
}
BENCHMARK(FireEvents);

void CallOperation(benchmark::State& state, void (Scoreboard::*operation)(uint32_t)) {
    Scoreboard board;
    for (auto _ : state) (board.*operation)(1);
    benchmark::DoNotOptimize(board.total);
}
BENCHMARK_CAPTURE(CallOperation, WithoutSlot, &Scoreboard::Add);
BENCHMARK_CAPTURE(CallOperation, WithEmptySlot, &Scoreboard::AddWithSlot);

}  // namespace
