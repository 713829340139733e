// Firing an event must allocate nothing once its pool is warm, and an empty patch slot must cost next to nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <span>

#include "benchmarks/Figures.h"
#include "core/event/EventModule.h"
#include "core/script/Patchable.h"
#include "tests/support/Allocations.h"

namespace {

using namespace Modules;

struct ScoreEventArgs : EventOf<ScoreEventArgs> {
    uint32_t Score = 0;
    std::string Name;
    FIELDS(Score, Name)
};

struct Scoreboard : Object {
    void OnScore(const ScoreEventArgs& event) { total += event.Score; }

    // Both start a line of code of their own, so that neither is slowed by where the linker happened to put it.
    [[gnu::noinline, gnu::aligned(64)]] void Add(uint32_t score) { total += score; }

    [[gnu::noinline, gnu::aligned(64)]] void AddWithSlot(uint32_t score) {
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

constexpr size_t kBoards = 16;

/// The wall time of a run of calls, in nanoseconds each. The calls go to the boards in turn, so that no call waits for
/// the last one's sum: what is timed is the call itself.
[[gnu::noinline]] double NanosecondsEach(std::span<Scoreboard, kBoards> boards, void (Scoreboard::*operation)(uint32_t),
                                         int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) (boards[static_cast<size_t>(i) % kBoards].*operation)(1);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    for (const Scoreboard& board : boards) benchmark::DoNotOptimize(board.total);
    return std::chrono::duration<double, std::nano>(elapsed).count() / calls;
}

/// The plain call and the call with a slot take turns in short runs, so that both meet the same state of the machine,
/// and each keeps its fastest run: whatever else the machine does only ever adds to a run's time.
void EmptySlot(benchmark::State& state) {
    // One load and one test, at a few cycles.
    constexpr double kSlotBudgetNs = 1;
    constexpr int kCallsARun = 1'000'000;
    std::array<Scoreboard, kBoards> boards;
    double plainNs = std::numeric_limits<double>::infinity();
    double slotNs = plainNs;
    bool plainFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == plainFirst) {
                plainNs = std::min(plainNs, NanosecondsEach(boards, &Scoreboard::Add, kCallsARun));
            } else {
                slotNs = std::min(slotNs, NanosecondsEach(boards, &Scoreboard::AddWithSlot, kCallsARun));
            }
        }
        plainFirst = !plainFirst;
    }
    state.counters["plain_ns"] = plainNs;
    state.counters["with_slot_ns"] = slotNs;
    Benchmarks::Figure(state, fmt::format("An empty patch slot's cost, beside a call of {:.2f} ns", plainNs),
                       slotNs - plainNs, kSlotBudgetNs, "ns");
}
BENCHMARK(EmptySlot)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
