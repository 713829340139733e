// The capital against the sandbox: a frame among fifty players, and the memory that scene changes leave behind. GL's
// time is left out: the frames are stepped without drawing, and only the draw lists are collected.

#include <benchmark/benchmark.h>

#include <fstream>

#include "core/module/ClientSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "features/room/ClientRoom.h"
#include "resources/BundleLoader.h"
#include "sandbox/room/Company.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Player.h"

namespace {

using namespace Modules;
using Clock = std::chrono::steady_clock;
using enum Common::ERoomType;

constexpr size_t kCrowd = 50;
constexpr float kAspect = 16.0f / 9;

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

/// The resident set, in kilobytes.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

/// Stepping the scene with its avatars, name plates and windows, and collecting what each camera draws.
void CapitalFrameAmongFifty(benchmark::State& state) {
    Testing::Player player;
    player.LogIn();
    player.sandbox.Run([](Sandbox::Game& game) {
        auto& company = game.State<Sandbox::Company>();
        for (size_t i = Clients().CRoom().CurrRoomData().AllPlayer().size(); i < kCrowd; ++i) {
            company.AddStroller(fmt::format("Walker {}", i), i % 2 ? SexType::Boy : SexType::Girl);
        }
    });
    player.WaitUntil([] { return LoadedAvatars() >= kCrowd; }, 120);

    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        player.Step();
        for (const Camera* camera : Camera::All()) benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(frames);
    state.counters["players"] = static_cast<double>(LoadedAvatars());
    state.counters["p50_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    if (LoadedAvatars() < kCrowd) state.SkipWithError("The crowd has left");
}
BENCHMARK(CapitalFrameAmongFifty)->Unit(benchmark::kMillisecond)->Iterations(1200)->UseRealTime();

/// From the capital into a waiting room and back, fifty scene changes; the memory after the first round trip is the
/// baseline. The bundles still loaded at the end may differ by the music now playing and a cached clip or two.
void FiftySceneChanges(benchmark::State& state) {
    Testing::Player player;
    player.LogIn();
    const auto roundTrip = [&] {
        Clients().CRoom().SendMsgQuickEnterRoom(ERoomType_Common);
        player.WaitForScene(SceneType::Wait);
        Clients().CRoom().SendMsgQuitRoom();
        player.WaitForScene(SceneType::Main);
        player.WaitUntil([] { return LoadedAvatars() == Clients().CRoom().CurrRoomData().AllPlayer().size(); });
    };
    roundTrip();
    const long before = ResidentKilobytes();
    const size_t bundles = BundleLoader::Instance().ReferenceCounts().size();
    long halfway = 0;
    for (auto _ : state) {
        for (int i = 0; i < 25; ++i) {
            roundTrip();
            if (i == 12) halfway = ResidentKilobytes();
        }
    }
    // A leak grows both halves alike; caches that fill up grow only the first.
    state.counters["first_half_kB"] = static_cast<double>(halfway - before);
    state.counters["second_half_kB"] = static_cast<double>(ResidentKilobytes() - halfway);
    state.counters["bundles_before"] = static_cast<double>(bundles);
    state.counters["bundles_after"] = static_cast<double>(BundleLoader::Instance().ReferenceCounts().size());
}
BENCHMARK(FiftySceneChanges)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
