// A dance round against the sandbox on the hardest chart, with three simulated rivals beside the player: the frame's
// own time with GL's left out, the heap in frames in which no note appears or is judged, a frame drawn at 1280x720, and
// what the process holds resident. The argument is the mode. The sound goes to the sound card, whose thread mixes it
// and decodes the song, as a player's does, and not to the frame thread; and since the round follows the music's clock,
// which the card's thread moves in real time, its frames keep the wall's time too, as a player's do.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "benchmarks/Allocations.h"
#include "benchmarks/Figures.h"
#include "benchmarks/SoundCard.h"
#include "core/event/IEventModule.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/support/Allocations.h"
#include "tests/support/Folders.h"

namespace {

using Benchmarks::ThreadMilliseconds;

using namespace Modules;
using Clock = std::chrono::steady_clock;

/// At the 99th percentile.
constexpr double kFrameBudgetMs = 2;
constexpr double kDrawnFramesPerSecond = 30;
constexpr long kResidentBudgetMb = 200;
constexpr float kAspect = 16.0f / 9;
constexpr int kDrawnFrames = 20;
constexpr int kWarmingFrames = 3;

/// Counts what happens to the notes in a frame.
struct NoteWatch : Object {
    NoteWatch() {
        Events().Subscribe<DanceRankeEffectEventArgs>(Bind(this, [this] { ++events; }));
        Events().Subscribe<DanceComboChangeEventArgs>(Bind(this, [this] { ++events; }));
        Events().Subscribe<DanceComboBreakEventArgs>(Bind(this, [this] { ++events; }));
    }
    int events = 0;
};

/// The active nodes under a window, which change when a note appears or goes.
int ActiveNodes(const Node& node) {
    if (!node.IsActiveSelf()) return 0;
    int count = 1;
    for (const Node* child : node.Children()) count += ActiveNodes(*child);
    return count;
}

const char* WindowOf(DanceModeType mode) {
    switch (mode) {
        case DanceModeType::VOS: return "ui_dance_vos";
        case DanceModeType::Bubble: return "ui_dance_bubble";
        case DanceModeType::Audition: return "ui_dance_audition";
        default: return "ui_dance_track";
    }
}

/// While it lives, the graphics drivers opened from then on keep the shaders that they compile in a store of the
/// process's own that starts empty, as on a player's first round. The store that earlier runs filled would spare the
/// round its compiling, and the memory that compiling leaves, so that what it holds would depend on what ran before.
class EmptyShaderStore {
public:
    EmptyShaderStore() {
        if (const char* earlier = std::getenv(kVariable)) m_earlier = earlier;
        setenv(kVariable, m_folder.Path().c_str(), 1);
    }
    ~EmptyShaderStore() {
        if (m_earlier) {
            setenv(kVariable, m_earlier->c_str(), 1);
        } else {
            unsetenv(kVariable);
        }
    }
    EmptyShaderStore(const EmptyShaderStore&) = delete;
    EmptyShaderStore& operator=(const EmptyShaderStore&) = delete;

private:
    static constexpr const char* kVariable = "MESA_SHADER_CACHE_DIR";
    Testing::TemporaryFolder m_folder;
    std::optional<std::string> m_earlier;
};

void DanceFrame(benchmark::State& state) {
    const auto mode = static_cast<DanceModeType>(state.range(0));
    // Before the player's window opens its driver, and gone only after the driver has closed.
    const EmptyShaderStore shaders;
    Testing::Player player;
    // As a player's client draws in software.
    player.samples = std::nullopt;
    Benchmarks::UseTheSoundCard(player);
    player.keepsRealTime = true;
    Testing::DanceFloor floor(player);
    floor.rivals = 3;
    floor.Enter(mode, Testing::DanceFloor::kSugarRush, DanceDifficultyLevel::Hard);
    const Handle<Node> window = Testing::FindNodes(WindowOf(mode)).at(0);
    NoteWatch watch;
    // The sandbox shares the client's thread and steps at the start of its frame; only the client's heap is counted.
    player.sandbox.onStepping = &Testing::PauseCounting;
    player.sandbox.onStepped = &Testing::ResumeCounting;

    std::vector<double> cpu;
    int quietFrames = 0;
    int quietAllocating = 0;
    uint64_t quietAllocations = 0;
    bool isOver = false;
    for (auto _ : state) {
        // The count of iterations is fixed and may outlast the song; the ones after it measure nothing.
        isOver = isOver || !IsInDance() || floor.Round().IsMusicOver();
        if (isOver) continue;
        const int eventsBefore = watch.events;
        const int nodesBefore = window ? ActiveNodes(*window) : 0;
        Benchmarks::AllocationStacks::BeginFrame();
        const uint64_t allocationsBefore = Testing::AllocationCount();
        const double cpuStart = ThreadMilliseconds();
        player.Step();
        // The draw lists are GL's side of the frame.
        const uint64_t allocations = Testing::AllocationCount() - allocationsBefore;
        Benchmarks::AllocationStacks::EndFrame();
        for (const Camera* camera : Camera::All()) benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
        cpu.push_back(ThreadMilliseconds() - cpuStart);
        const bool isQuiet = watch.events == eventsBefore && window && ActiveNodes(*window) == nodesBefore;
        if (!isQuiet) continue;
        ++quietFrames;
        Benchmarks::AllocationStacks::KeepFrame();
        quietAllocating += allocations > 0;
        quietAllocations += allocations;
    }

    player.sandbox.onStepping = nullptr;
    player.sandbox.onStepped = nullptr;
    Benchmarks::AllocationStacks::Print();
    // Only now, as a rest in the round would be a frame that no player has.
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;

    // The first frames compile the stage's shaders, which software rendering does on the processor. The round stands
    // still now, so each frame is drawn whole, as while the song plays, the camera moves and the notes fly.
    const auto drawWhole = [&player] {
        Graphics::ForgetStillDrawing();
        player.Draw();
    };
    for (int i = 0; i < kWarmingFrames; ++i) drawWhole();
    const auto drawStart = Clock::now();
    for (int i = 0; i < kDrawnFrames; ++i) drawWhole();
    const double drawMs = std::chrono::duration<double, std::milli>(Clock::now() - drawStart).count() / kDrawnFrames;

    std::ranges::sort(cpu);
    const double p99 = cpu.empty() ? 0 : cpu[cpu.size() * 99 / 100];
    state.counters["frames"] = static_cast<double>(cpu.size());
    state.counters["cpu_p50_ms"] = cpu.empty() ? 0 : cpu[cpu.size() / 2];
    state.counters["quiet_frames"] = quietFrames;
    state.counters["quiet_allocations"] = static_cast<double>(quietAllocations);
    const std::string name = WindowOf(mode);
    Benchmarks::Figure(state, name + " frame, 99th percentile, GL aside", p99, kFrameBudgetMs, "ms");
    Benchmarks::Figure(state, fmt::format("{} quiet frames that allocate (of {})", name, quietFrames), quietAllocating,
                       0, "frames");
    Benchmarks::Figure(state, name + " drawn at 1280x720 in software", 1000 / drawMs, kDrawnFramesPerSecond, "fps",
                       Benchmarks::Aim::AtLeast);
    // What the earlier rounds of the process still hold would be counted against this one. The driver's store of
    // compiled shaders is this round's own, and empty, as on a player's first round.
    static int rounds = 0;
    if (rounds++ == 0) {
        Benchmarks::Figure(state, name + " resident", std::floor(Benchmarks::StatusMegabytes("VmRSS:")),
                           kResidentBudgetMb, "MB");
    } else {
        Benchmarks::Unmeasured(name + " resident", kResidentBudgetMb, "MB", "not alone in its process");
    }
}
BENCHMARK(DanceFrame)
    ->ArgName("mode")
    ->Arg(int(DanceModeType::VOS))
    ->Arg(int(DanceModeType::Bubble))
    ->Arg(int(DanceModeType::Audition))
    ->Arg(int(DanceModeType::Track))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4000)
    ->UseRealTime();

}  // namespace
