// A frame of six dancers on a stage at 1280x720, drawn to the last pixel. The argument is the anti-aliasing.

#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "tests/journeys/harness/SampleStage.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace Engine;

constexpr int kDancers = 6;
constexpr double kFrame = 1.0 / 60;

void DrawStage(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Warning);
    const Testing::TestEnvironment environment;
    Application application({.display = Display::Offscreen, .samples = state.range(0)});
    Testing::SampleStage stage;
    for (int i = 0; i < kDancers; ++i) stage.AddDancer({(i - (kDancers - 1) / 2.0f) * 0.75f, 0, -(i % 2)}, "paobu");
    application.Step(kFrame);

    for (auto _ : state) application.Step(kFrame);
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    state.counters["triangles"] = Graphics::Statistics().triangles;
}
BENCHMARK(DrawStage)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
