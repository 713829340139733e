// The capital against the sandbox: a frame among fifty players, a hundred, two hundred and three hundred, how its cost
// grows with the crowd, and the memory that scene changes leave behind. GL's time is left out: the frames are stepped
// without drawing, and only the draw lists are collected. The frames' sound goes to the sound card, as a player's does,
// whose own thread mixes the capital's music and decodes it as it plays: on the frame thread, as the tests' silent
// device has it, that decoding came every third frame and set the 99th percentile of a frame that a player never has.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <optional>
#include <string>

#include "benchmarks/Figures.h"
#include "benchmarks/Settling.h"
#include "benchmarks/SoundCard.h"
#include "character/Player.h"
#include "core/module/ClientSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "features/room/ClientRoom.h"
#include "resources/BundleLoader.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Player.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/UIModule.h"

namespace {

using Benchmarks::ThreadMilliseconds;

using namespace Modules;
using Clock = std::chrono::steady_clock;
using enum Common::ERoomType;

/// At the 99th percentile, for a crowd of each size.
constexpr double kFrameBudgetMs = 3;
constexpr size_t kSmallCrowd = 50;
constexpr double kBigCrowdFrameBudgetMs = 2;
constexpr size_t kBigCrowd = 200;
/// Half again as many players as the big crowd, within half again its budget.
constexpr size_t kBiggestCrowd = 300;
constexpr double kBiggestCrowdFrameBudgetMs = 3;
/// From this crowd to the biggest, the frame's median for each avatar in view may not grow: a frame's cost follows the
/// avatars in view, who grow faster than the crowd once the square has no room for them out of sight.
constexpr size_t kCrowdOfAHundred = 100;
constexpr double kGrowthForEachInViewBudget = 1;
/// Over the fifty scene changes.
constexpr long kGrowthBudgetKb = 2048;
constexpr float kAspect = 16.0f / 9;
/// What the marquee shows a player a few seconds after arrival.
constexpr const char* kWelcome = "Welcome! Say hello to everyone.";

size_t LoadedAvatars() {
    const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
    if (!scene || !scene->IsLoadComplete()) return 0;
    size_t loaded = 0;
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        const Handle<ScenePlayer> avatar = scene->FindPlayer(player->m_nRoleID);
        loaded += avatar && avatar->IsLoadComplete();
    }
    return loaded;
}

int CountNodes(const Node& node) {
    int count = 1;
    for (const Handle<Node>& child : node.Children()) count += CountNodes(*child);
    return count;
}

/// Under the scene's root and the interface's.
int LiveNodes() {
    return CountNodes(*World::Current().Find("SceneRoot")) + CountNodes(*World::Current().Find("UIRoot"));
}

/// The sandbox's share of the frame thread's time in the frame being measured.
double g_sandboxStart = 0;
double g_sandboxMs = 0;

void SandboxStepping() {
    g_sandboxStart = ThreadMilliseconds();
}

void SandboxStepped() {
    g_sandboxMs += ThreadMilliseconds() - g_sandboxStart;
}

/// What the heap holds, in kilobytes, with the large blocks that have pages of their own.
long HeapKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

/// What a frame had to do, summed over the frames measured: a crowd's cost follows it, and the strollers' walks and
/// rests, which the sandbox chooses, make it. The walkers and the clothes' skins are counted in one frame in
/// `kSampledEvery`: their states and renderers, read between the frames, would be in the caches for the next one.
struct Workload {
    static constexpr int kSampledEvery = 20;

    double frames = 0;
    double walking = 0;
    double posing = 0;
    /// The avatars whose faces a view showed in the frame.
    double inView = 0;
    double framesSampled = 0;
    double skins = 0;
    double skinsDrawn = 0;
    double plates = 0;
    double platesNearAnother = 0;
    double platesLooking = 0;
    /// How often the plates' panel was batched anew, as it is when a plate fades out of sight or back.
    double platesBatched = 0;
    double drawCalls = 0;

    /// Counts the last frame collected.
    void Count(size_t calls) {
        const bool isSampled = static_cast<int>(frames++) % kSampledEvery == 0;
        framesSampled += isSampled;
        drawCalls += static_cast<double>(calls);
        const UI::UIBillboardManager::Laying& laying = AppInterface::UIModule->BillboardManager()->LastLaying();
        plates += static_cast<double>(laying.onTheScreen);
        platesNearAnother += static_cast<double>(laying.nearAnother);
        platesLooking += static_cast<double>(laying.lookedForAPlace);
        const Handle<Panel> platesPanel = World::Current().Find("UIRoot/SceneBillboard/Panel")->GetComponent<Panel>();
        const int builds = platesPanel ? platesPanel->BuildCount() : 0;
        if (m_hasLastBuilds) platesBatched += builds - m_lastBuilds;
        m_lastBuilds = builds;
        m_hasLastBuilds = true;
        const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
        if (!scene) return;
        const auto count = [this](const Handle<SkinnedMeshRenderer>& skin) {
            if (!skin) return;
            ++skins;
            skinsDrawn += skin->ShareOfView() > 0;
        };
        for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
            const Handle<ScenePlayer> avatar = scene->FindPlayer(player->m_nRoleID);
            const Handle<Modules::Player> model = avatar ? avatar->PlayerMode() : nullptr;
            if (!model) continue;
            posing += model->IsPosing();
            const Handle<SkinnedMeshRenderer> face = model->FaceSMR();
            inView += face && face->ShareOfView() > 0;
            if (!isSampled) continue;
            walking += model->CurrentStateType() == PlayerStateType::Move;
            count(face);
            for (const Handle<SkinnedMeshRenderer>& costume : model->CostumeSmrList()) count(costume);
        }
    }

    /// Each as a counter, on average over the frames, and printed as well: a benchmark that misses its budget shows
    /// no counters, and what the frames did tells a slow frame from a frame with more to do.
    void Show(benchmark::State& state, size_t crowd, int arrivals, double medianMs) const {
        const auto each = [this](double sum) { return frames > 0 ? sum / frames : 0; };
        const auto eachCounted = [this](double sum) { return framesSampled > 0 ? sum / framesSampled : 0; };
        fmt::print(stderr,
                   "A capital frame among {} players: a median of {:.3f} ms for, on average, {:.1f} walking, {:.1f} "
                   "posing, {:.1f} in view, {:.1f} of {:.1f} skins drawn, {:.1f} plates on the screen, {:.1f} near "
                   "another, {:.2f} looking for a place, the plates batched anew {:.2f} times, {:.1f} draw calls, over "
                   "{} arrival{}\n",
                   crowd, medianMs, eachCounted(walking), each(posing), each(inView), eachCounted(skinsDrawn),
                   eachCounted(skins), each(plates), each(platesNearAnother), each(platesLooking), each(platesBatched),
                   each(drawCalls), arrivals, arrivals == 1 ? "" : "s");
        state.counters["walking"] = eachCounted(walking);
        state.counters["posing"] = each(posing);
        state.counters["in_view"] = each(inView);
        state.counters["skins"] = eachCounted(skins);
        state.counters["skins_drawn"] = eachCounted(skinsDrawn);
        state.counters["plates"] = each(plates);
        state.counters["plates_near"] = each(platesNearAnother);
        state.counters["plates_looking"] = each(platesLooking);
        state.counters["plates_batched"] = each(platesBatched);
        state.counters["draw_calls"] = each(drawCalls);
    }

    /// From a new arrival, whose plates' panel is new.
    void Arrived() { m_hasLastBuilds = false; }

private:
    int m_lastBuilds = 0;
    bool m_hasLastBuilds = false;
};

/// The frame thread's median of each crowd measured so far, in milliseconds, and the avatars in view in a frame, on
/// average over the same frames.
struct Measured {
    double medianMs = 0;
    double inView = 0;
};
std::map<size_t, Measured> g_measured;

/// How much the median grew for each avatar in view from the crowd of a hundred to the biggest: both are measured in
/// the one run, and the figure waits for the second. Beside it, how much the median grew against how much the crowd
/// did, and how much those in view grew.
void FigureGrowth(benchmark::State& state, size_t crowd, double medianMs, double inView) {
    g_measured[crowd] = {medianMs, inView};
    if (crowd != kBiggestCrowd) return;
    const std::string name = fmt::format("A capital frame's median from {} to {} players, for each avatar in view",
                                         kCrowdOfAHundred, kBiggestCrowd);
    const auto hundred = g_measured.find(kCrowdOfAHundred);
    if (hundred == g_measured.end() || hundred->second.medianMs <= 0) {
        return Benchmarks::Unmeasured(name, kGrowthForEachInViewBudget, "times",
                                      "the crowd of a hundred was not measured");
    }
    const Measured& before = hundred->second;
    if (before.inView <= 0 || inView <= 0) {
        return Benchmarks::Unmeasured(name, kGrowthForEachInViewBudget, "times", "no avatar was in view");
    }
    const double growth = medianMs / before.medianMs;
    const double crowdGrowth = static_cast<double>(kBiggestCrowd) / kCrowdOfAHundred;
    const double inViewGrowth = inView / before.inView;
    Benchmarks::Beside(fmt::format("A capital frame's median from {} to {} players, against the crowd's growth",
                                   kCrowdOfAHundred, kBiggestCrowd),
                       growth, "the crowd", crowdGrowth, "times");
    Benchmarks::Beside(fmt::format("The avatars in view from {} to {} players", kCrowdOfAHundred, kBiggestCrowd),
                       inViewGrowth, "the crowd", crowdGrowth, "times");
    Benchmarks::Figure(state, name, growth / inViewGrowth, kGrowthForEachInViewBudget, "times");
}

/// What drawing a frame does short of GL: each camera's list. Returns the draw calls listed.
size_t CollectDrawLists() {
    size_t calls = 0;
    for (const Camera* camera : Camera::All()) calls += Graphics::Collect(*camera, kAspect).calls.size();
    return calls;
}

double FrameBudgetMs(size_t crowd) {
    if (crowd == kBigCrowd) return kBigCrowdFrameBudgetMs;
    if (crowd == kBiggestCrowd) return kBiggestCrowdFrameBudgetMs;
    return kFrameBudgetMs;
}

/// The crowds that the growth for each avatar in view compares are measured over several arrivals, the player logging
/// in anew for each. Where the strollers come to stand is each arrival's own: among a hundred, the avatars in view lay
/// from 29 to 33 from one arrival to the next while the median hardly followed, and over a single arrival the figure
/// lay anywhere from 0.92 to 1.03 on a quiet machine.
constexpr int kArrivalsCompared = 4;
/// Measured after each arrival, as many as a single arrival had: over a fourth as many, the plates settling after each
/// arrival made more of the frames, and among three hundred 16 plates a frame looked for a place where 9 did.
constexpr size_t kFramesInAnArrival = 1200;

int ArrivalsOf(size_t crowd) {
    return crowd == kCrowdOfAHundred || crowd == kBiggestCrowd ? kArrivalsCompared : 1;
}

/// A player logged in anew among the crowd, who stroll and rest about the square, once every one of them is shown.
/// False, with the benchmark skipped, where the sound card's thread does not mix.
bool Arrive(std::optional<Testing::Player>& player, benchmark::State& state, size_t crowd) {
    player.reset();
    player.emplace();
    Benchmarks::UseTheSoundCard(*player);
    player->LogIn();
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return false;
    const size_t present = Clients().CRoom().CurrRoomData().AllPlayer().size();
    player->sandbox.Run([present, crowd](Sandbox::Game& game) {
        for (Sandbox::Room* city : game.State<Sandbox::Rooms>().OfType(ERoomType_MainScene)) {
            city->cityCapacity = std::max<uint16_t>(city->cityCapacity, static_cast<uint16_t>(crowd));
        }
        auto& company = game.State<Sandbox::Company>();
        for (size_t i = present; i < crowd; ++i) {
            company.AddStroller(fmt::format("Walker {}", i), i % 2 ? SexType::Boy : SexType::Girl);
        }
    });
    // The game draws every frame while the crowd arrives, so that the cameras' lists, and the bounds of each kind of
    // mesh, grow as it comes, and not all in the first frame that is measured. The arrival ends with the welcome, which
    // opens the marquee and draws its glyphs: the crowd comes in about as long, so that it fell now before the frames
    // measured and now among them.
    player->WaitUntil(
        [crowd] {
            CollectDrawLists();
            return LoadedAvatars() >= crowd && Testing::Shows(kWelcome);
        },
        240);
    // The sandbox shares the client's thread and steps at the start of its frame; its strollers' thinking is the
    // server's, not the frame's.
    player->sandbox.onStepping = &SandboxStepping;
    player->sandbox.onStepped = &SandboxStepped;
    return true;
}

/// Whether the crowd measured since the arrival is still all there, and the sound card's thread still mixed.
bool Leave(Testing::Player& player, benchmark::State& state, size_t crowd) {
    player.sandbox.onStepping = nullptr;
    player.sandbox.onStepped = nullptr;
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return false;
    if (LoadedAvatars() >= crowd) return true;
    state.SkipWithError("The crowd has left");
    return false;
}

/// Stepping the scene with its avatars, name plates and windows, and collecting what each camera draws. The argument is
/// the crowd.
void CapitalFrame(benchmark::State& state) {
    const auto crowd = static_cast<size_t>(state.range(0));
    const int arrivals = ArrivalsOf(crowd);
    std::optional<Testing::Player> player;
    if (!Arrive(player, state, crowd)) return;
    int arrived = 1;
    std::vector<double> frames, cpu;
    // Counted in every frame measured, as the median is taken over them all: strollers step in and out at the view's
    // edges, and among a hundred the last frame's count lay anywhere from 29 to 31.
    Workload workload;
    // Each arrival's own figures are printed, that a figure over several shows what it was made of.
    size_t arrivalBegins = 0;
    double inViewBefore = 0;
    const auto showArrival = [&] {
        if (arrivals == 1) return;
        std::vector<double> own(cpu.begin() + static_cast<ptrdiff_t>(arrivalBegins), cpu.end());
        if (own.empty()) return;
        std::ranges::nth_element(own, own.begin() + static_cast<ptrdiff_t>(own.size() / 2));
        fmt::print(stderr, "An arrival among {} players: a median of {:.3f} ms, {:.1f} in view\n", crowd,
                   own[own.size() / 2], (workload.inView - inViewBefore) / static_cast<double>(own.size()));
        arrivalBegins = cpu.size();
        inViewBefore = workload.inView;
    };
    for (auto _ : state) {
        if (frames.size() == kFramesInAnArrival * static_cast<size_t>(arrived) && arrived < arrivals) {
            state.PauseTiming();
            showArrival();
            const bool isArrived = Leave(*player, state, crowd) && Arrive(player, state, crowd);
            state.ResumeTiming();
            if (!isArrived) return;
            ++arrived;
            workload.Arrived();
        }
        const auto start = Clock::now();
        const double cpuStart = ThreadMilliseconds();
        g_sandboxMs = 0;
        player->Step();
        const size_t drawCalls = CollectDrawLists();
        cpu.push_back(ThreadMilliseconds() - cpuStart - g_sandboxMs);
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        workload.Count(drawCalls);
    }
    showArrival();
    if (!Leave(*player, state, crowd)) return;
    std::ranges::sort(frames);
    std::ranges::sort(cpu);
    state.counters["players"] = static_cast<double>(LoadedAvatars());
    state.counters["arrivals"] = arrived;
    // The strollers walk into the player's view only when the square has no room elsewhere: a crowd's cost follows
    // those in sight, who grow faster than the crowd once the room runs out.
    workload.Show(state, crowd, arrived, cpu[cpu.size() / 2]);
    state.counters["p50_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["cpu_p50_ms"] = cpu[cpu.size() / 2];
    state.counters["cpu_p99_ms"] = cpu[cpu.size() * 99 / 100];
    FigureGrowth(state, crowd, cpu[cpu.size() / 2], state.counters["in_view"]);
    // The frame's own time: on a busy machine the wall clock also counts the waits for a core.
    Benchmarks::Figure(state, fmt::format("A capital frame among {} players, 99th percentile, GL aside", crowd),
                       cpu[cpu.size() * 99 / 100], FrameBudgetMs(crowd), "ms");
}
// Each crowd is a benchmark of its own, so that each measures as many frames as its arrivals take.
[[maybe_unused]] const bool kCapitalFramesRegistered = [] {
    for (const size_t crowd : {kSmallCrowd, kCrowdOfAHundred, kBigCrowd, kBiggestCrowd}) {
        benchmark::RegisterBenchmark("CapitalFrame", CapitalFrame)
            ->ArgName("players")
            ->Arg(static_cast<int64_t>(crowd))
            ->Iterations(kFramesInAnArrival * ArrivalsOf(crowd))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

/// From the capital into a waiting room and back, fifty scene changes after a first round trip. A scene's load frees
/// what the last one held at different times, now before the round trip's end and now after, so the heap is compared
/// at its median among the first and the last ten round trips: at their lowest, one trip among the first ten whose heap
/// read some 4.6 MB below the others' read as that much growth, or among the last ten as that much shrinking. Each is
/// read once the loading window has decoded the picture of its next showing, which it holds while hidden. The bundles
/// still loaded at the end may differ by the music now playing and a cached clip or two.
void FiftySceneChanges(benchmark::State& state) {
    Testing::Player player;
    player.LogIn();
    const auto roundTrip = [&] {
        Clients().CRoom().SendMsgQuickEnterRoom(ERoomType_Common);
        player.WaitForScene(SceneType::Wait);
        Clients().CRoom().SendMsgQuitRoom();
        player.WaitForScene(SceneType::Main);
        player.WaitUntil([] { return LoadedAvatars() == Clients().CRoom().CurrRoomData().AllPlayer().size(); });
        Benchmarks::LetTheLoadingPictureDecode(player);
        // The test's record of requests is not the client's memory.
        player.sandbox.ForgetReceived();
    };
    roundTrip();
    const size_t bundles = BundleLoader::Instance().ReferenceCounts().size();
    const int nodes = LiveNodes();
    std::vector<long> heap;
    for (auto _ : state) {
        for (int i = 0; i < 25; ++i) {
            roundTrip();
            heap.push_back(HeapKilobytes());
        }
    }
    const auto median = [](std::vector<long> ten) {
        std::ranges::nth_element(ten, ten.begin() + ten.size() / 2);
        return ten[ten.size() / 2];
    };
    const long first = median({heap.begin(), heap.begin() + 10});
    const long last = median({heap.end() - 10, heap.end()});
    state.counters["heap_kB"] = static_cast<double>(last);
    state.counters["growth_kB"] = static_cast<double>(last - first);
    state.counters["nodes_before"] = nodes;
    state.counters["nodes_after"] = LiveNodes();
    state.counters["bundles_before"] = static_cast<double>(bundles);
    state.counters["bundles_after"] = static_cast<double>(BundleLoader::Instance().ReferenceCounts().size());
    if (LiveNodes() != nodes) state.SkipWithError("The scene changes left nodes behind, or took some away");
    Benchmarks::Figure(state, "The heap's growth over 50 scene changes", static_cast<double>(last - first),
                       kGrowthBudgetKb, "kB");
}
BENCHMARK(FiftySceneChanges)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
