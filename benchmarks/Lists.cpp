// What scrolling a recycling list costs each frame. It should not depend on the number of rows.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "engine/scene/World.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/RecyclingList.h"

namespace {

using namespace Common;

constexpr double kFrame = 1.0 / 60;
constexpr int kRowHeight = 80;

UIWrapContentHelper& AddList(Testing::UiStage& stage, int& fills) {
    Panel& panel = stage.Add<Panel>();
    panel.SetClip({}, {600, 8 * kRowHeight});
    panel.GetNode().AddComponent<ScrollView>();

    Sprite& row = stage.AddSprite("framed", {}, {600, 72});
    stage.AddSprite("plain", {-250, 0}, {56, 56}, row);
    stage.AddLabel("", {}, {400, 40}, row);
    Listener::Of(row);
    row.GetNode().SetActive(false);

    auto& list = stage.Add<UIWrapContentHelper>({0, 3.5f * kRowHeight}, panel);
    list.cellHeight = kRowHeight;
    list.maxRows = 10;
    list.cellTemplate = row.GetNode();
    list.FillWith<Label>(Unowned([&fills](Label& label, int index) {
        ++fills;
        label.SetText(fmt::format("舞者 Dancer {:05}", index));
    }));
    return list;
}

// Glides from end to end and back, half a row in each frame. Each frame may refill the one row that wrapped, and the
// list never holds more rows than it was given, however long the data.
void ScrollingList(benchmark::State& state) {
    constexpr int kMostFillsPerFrame = 2;
    constexpr int kShortList = 100;
    /// What measuring on a shared machine allows.
    constexpr double kSameCost = 1.25;
    World world;
    Testing::UiStage stage;
    int fills = 0;
    UIWrapContentHelper& list = AddList(stage, fills);
    const int rows = static_cast<int>(state.range(0));
    list.ShowItems(rows);
    ScrollView& view = *list.WrapContent().CachedView();

    const int framesPerPass = 2 * (rows - 8);
    int frame = 0;
    int mostFills = 0;
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        fills = 0;
        watch.Start();
        view.SetProgress(std::abs(frame++ % (2 * framesPerPass) - framesPerPass) / static_cast<float>(framesPerPass));
        world.Step(kFrame);
        watch.Stop();
        // The first frame jumps from the top to the end.
        if (frame > 1) mostFills = std::max(mostFills, fills);
    }
    const auto cells = static_cast<int>(list.GetNode().Children().size());
    state.counters["cells"] = cells;
    state.counters["mostFillsPerFrame"] = mostFills;
    if (cells > list.maxRows) state.SkipWithError("the list made more rows than it was given");
    if (mostFills > kMostFillsPerFrame) state.SkipWithError("a frame refilled more than the rows that wrapped");
    // The short list runs first and sets the mark.
    static double shortListMs = 0;
    const double frameMs = watch.MillisecondsEach(state);
    if (rows == kShortList) {
        shortListMs = frameMs;
        return;
    }
    Benchmarks::Figure(state, fmt::format("A frame of scrolling {} rows, against {} rows'", rows, kShortList),
                       frameMs / shortListMs, kSameCost, "times");
}
BENCHMARK(ScrollingList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
