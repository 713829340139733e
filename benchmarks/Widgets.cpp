// What the interface costs each frame, apart from the graphics device's own time.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Picture.h"
#include "tests/support/UiStage.h"

namespace {

using namespace Engine;

// Fills a test stage with widgets, steps the world over them and reports one figure per benchmark
// along with its limit. The first times frames in which every cell moves, the second counts
// rebuilds while nothing changes, and the third counts the draw calls collected for the
// interface's camera. The widgets are added before the loops, so creating them is not measured.
constexpr double kFrame = 1.0 / 60;

struct Stage : Testing::UiStage {
    /// A frame, an icon from another atlas, a badge and a count: four widgets.
    Sprite& AddCell(Vec2 position, Handle<Component> parent = {}) {
        Sprite& cell = AddSprite("framed", position, {100, 100}, parent);
        AddSprite("plain", {}, {64, 64}, cell).SetAtlas(otherAtlas);
        AddSprite("plain", {36, 36}, {20, 20}, cell);
        AddLabel("金币 x99", {0, -36}, {96, 28}, cell);
        return cell;
    }

    /// 2,000 widgets in one panel.
    std::vector<Node*> AddCrowd() {
        std::vector<Node*> cells;
        // Twelve cells to a row, 104 apart, so cells 100 wide leave a gap of 4: index 13 gives (1,
        // 1) * 104 = (104, 104).
        for (int index = 0; index < 500; ++index)
            cells.push_back(&AddCell(Vec2(index % 12, index / 12) * 104.0f).GetNode());
        return cells;
    }
};

// The aim is under 1 ms.
void MovingWidgets2000(benchmark::State& state) {
    World world;
    Stage stage;
    const std::vector<Node*> cells = stage.AddCrowd();
    // The first step comes before the stopwatch starts, so the work on freshly added widgets is
    // not counted as movement.
    world.Step(kFrame);
    Vec3 step(1, 0, 0);
    Benchmarks::Stopwatch watch;
    for (auto _ : state) {
        // The sign turns each time, so the cells swing between two positions one unit apart and do
        // not drift over the 1,000 iterations.
        step = -step;
        watch.Start();
        for (Node* cell : cells) cell->SetLocalPosition(cell->LocalPosition() + step);
        world.Step(kFrame);
        watch.Stop();
    }
    state.counters["drawCalls"] = stage.panel.DrawCallCount();
    Benchmarks::Figure(state, "2,000 moving widgets updated and batched, GL aside", watch.MillisecondsEach(state), 1,
                       "ms");
}
BENCHMARK(MovingWidgets2000)->Unit(benchmark::kMillisecond)->Iterations(1000);

void UnchangedWidgets2000(benchmark::State& state) {
    World world;
    Stage stage;
    stage.AddCrowd();
    world.Step(kFrame);
    // Taken after the first step, so only builds made inside the loop count towards the limit of
    // 0.
    const int builds = stage.panel.BuildCount();
    for (auto _ : state) world.Step(kFrame);
    Benchmarks::Figure(state, "Rebuilds of an unchanged panel", stage.panel.BuildCount() - builds, 0, "");
}
BENCHMARK(UnchangedWidgets2000)->Unit(benchmark::kMillisecond)->Iterations(1000);

/// A bag: a backdrop, a dancer's picture, tabs, and a scrolling grid in which every item has a texture of its own.
void AddBagWindow(Stage& stage) {
    const auto addPicture = [&](Vec2 position, Vec2 size, Component& parent) {
        Picture& picture = stage.Add<Picture>(position, parent);
        // A new texture for each call, so the window's 22 pictures share none. If each takes a
        // draw call, 8 of the 30 are left for the rest.
        picture.SetTexture(std::make_shared<Texture>(4, 4));
        picture.SetSize(size);
    };
    Panel& window = stage.Add<Panel>();
    addPicture({}, {1280, 720}, window);
    addPicture({-420, 0}, {360, 600}, window);
    stage.AddSprite("framed", {220, -40}, {760, 560}, window);
    for (int tab = 0; tab < 6; ++tab) {
        stage.AddLabel("服装", {}, {100, 40}, stage.AddSprite("framed", {tab * 120 - 80, 290}, {112, 56}, window));
    }

    Panel& list = stage.Add<Panel>({220, -40}, window);
    list.SetClip({0, 0}, {720, 520});
    for (int index = 0; index < 20; ++index) {
        // Five columns and four rows about the list's origin. index / 5 is a whole-number
        // division: index 7 gives (0, -0.5) * 140 = (0, -70).
        Sprite& cell = stage.AddSprite("framed", Vec2(index % 5 - 2, index / 5 - 1.5f) * 140.0f, {130, 130}, list);
        addPicture({}, {96, 96}, cell);
        stage.AddSprite("plain", {44, 44}, {28, 28}, cell).SetAtlas(stage.otherAtlas);
        stage.AddLabel("7天", {0, -46}, {120, 28}, cell).SetEffect(TextEffect::Outline);
    }
}

void TypicalWindowDrawCalls(benchmark::State& state) {
    constexpr size_t kMostDrawCalls = 30;
    World world;
    Stage stage;
    AddBagWindow(stage);
    const Camera& camera = *Camera::ForLayer(UiRoot::kLayer);
    size_t drawCalls = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        // Overwritten each time, so the figure is the last frame's count and not a sum.
        drawCalls = Graphics::Collect(camera, camera.Aspect()).calls.size();
    }
    Benchmarks::Figure(state, "Draw calls of a typical window", static_cast<double>(drawCalls), kMostDrawCalls, "");
}
BENCHMARK(TypicalWindowDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
