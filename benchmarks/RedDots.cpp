// After a push, a feature sets each of its red-dot keys again: 500 keys, with the sums above them and the dots that
// follow them, are recounted within 0.4 ms.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "benchmarks/Figures.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace {

using namespace Modules;
using namespace Modules::Client;

constexpr int kGroups = 10;
constexpr int kKeysPerGroup = 50;
constexpr double kBudgetMs = 0.4;

std::string KeyOf(int group, int key) {
    return fmt::format("Bench_Group{}_Key{}", group, key);
}

/// A tree as wide as the largest of the game's: ten groups of fifty leaves.
class WideTree final : public RedPointSystemBase {
public:
    void Init() override {
        CurList = {"Bench"};
        for (int group = 0; group < kGroups; ++group) {
            for (int key = 0; key < kKeysPerGroup; ++key) CurList.push_back(KeyOf(group, key));
        }
        InitWithRoot("Bench");
    }
};

/// What a window's dots do with a count.
struct Dots : Object {
    void Follow(const RedPointInfo& node) { shown += node.CachePointNum; }
    uint64_t shown = 0;
};

void RecountFiveHundredKeys(benchmark::State& state) {
    WideTree tree;
    tree.Init();
    Dots dots;
    tree.RedPointCallBack("Bench", Bind(&dots, &Dots::Follow));
    for (int group = 0; group < kGroups; ++group) {
        tree.RedPointCallBack(fmt::format("Bench_Group{}", group), Bind(&dots, &Dots::Follow));
        for (int key = 0; key < kKeysPerGroup; key += 5)
            tree.RedPointCallBack(KeyOf(group, key), Bind(&dots, &Dots::Follow));
    }
    std::vector<std::string> keys;
    for (int group = 0; group < kGroups; ++group) {
        for (int key = 0; key < kKeysPerGroup; ++key) keys.push_back(KeyOf(group, key));
    }

    Benchmarks::Stopwatch watch;
    uint32_t count = 0;
    for (auto _ : state) {
        // Every key changes, as after a full push, so that every sum above it is recounted.
        count = 1 - count;
        watch.Start();
        for (size_t i = 0; i < keys.size(); ++i) tree.SetTargetNum(keys[i], count + uint32_t(i % 3));
        watch.Stop();
    }
    benchmark::DoNotOptimize(dots.shown);
    Benchmarks::Figure(state, "recomputing 500 red-dot keys after a push", watch.MillisecondsEach(state), kBudgetMs,
                       "ms");
}

BENCHMARK(RecountFiveHundredKeys)->Iterations(200);

}  // namespace
