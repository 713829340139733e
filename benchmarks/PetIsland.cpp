// The pet island against the sandbox: a frame among 20 players, each with a pet beside them, and the island's eggs
// and tool chests, stays within 2 ms at the 99th percentile. GL's time is left out: the frames are stepped without
// drawing, and only the draw lists are collected.
// The sound goes to the sound card, whose thread mixes it, as a player's does, and not to the frame thread.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "benchmarks/SoundCard.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "features/room/ClientRoom.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "sandbox/room/SimulatedPlayer.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Player.h"

namespace {

using Benchmarks::ThreadMilliseconds;

using namespace Modules;

constexpr size_t kCrowd = 20;
/// At the 99th percentile.
constexpr double kFrameBudgetMs = 2;
constexpr float kAspect = 16.0f / 9;

/// Avatars that have loaded with the pet that their player carries.
size_t LoadedWithPets() {
    const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
    if (!scene || !scene->IsLoadComplete()) return 0;
    size_t loaded = 0;
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        const Handle<ScenePlayer> avatar = scene->FindPlayer(player->m_nRoleID);
        loaded += avatar && avatar->IsLoadComplete() && avatar->PetMode();
    }
    return loaded;
}

void CarryAPet(Sandbox::Game& game, Sandbox::Role& role, size_t index) {
    Sandbox::Pets& pets = role.Section<Sandbox::Pets>();
    const auto pet = static_cast<uint8_t>(index % 3 + 1);
    pets.ticketEnd = game.NowSeconds() + 3600;
    pets.pets = {{pet, static_cast<uint8_t>(index % 3 + 1), 5, 0, 60, 0, ""}};
    pets.carried = pet;
}

/// Stepping the island with its players' avatars and pets, their name plates, the eggs and chests, and the windows.
void PetIslandFrameAmongTwenty(benchmark::State& state) {
    Testing::Player player;
    Benchmarks::UseTheSoundCard(player);
    player.LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        CarryAPet(game, role, 0);
    });
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_Pet);
    player.WaitForScene(SceneType::ElfCity);
    player.sandbox.Run([](Sandbox::Game& game) {
        Sandbox::Rooms& rooms = game.State<Sandbox::Rooms>();
        auto& company = game.State<Sandbox::Company>();
        for (size_t i = 1; i < kCrowd; ++i) {
            Sandbox::SimulatedPlayer& visitor =
                company.AddStroller(fmt::format("Visitor {}", i), i % 2 ? SexType::Boy : SexType::Girl);
            Sandbox::Session& session = visitor.GetSession();
            CarryAPet(game, session.GetRole(), i);
            rooms.Move(session, *Sandbox::Rooms::KeeperOf(ERoomType::ERoomType_Pet)(session, rooms));
        }
    });
    player.WaitUntil([] { return LoadedWithPets() >= kCrowd; }, 120);

    std::vector<double> cpu;
    for (auto _ : state) {
        const double cpuStart = ThreadMilliseconds();
        player.Step();
        for (const Camera* camera : Camera::All()) benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
        cpu.push_back(ThreadMilliseconds() - cpuStart);
    }
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    std::ranges::sort(cpu);
    state.counters["players"] = static_cast<double>(LoadedWithPets());
    state.counters["cpu_p99_ms"] = cpu[cpu.size() * 99 / 100];
    if (LoadedWithPets() < kCrowd) state.SkipWithError("The visitors have left");
    Benchmarks::Figure(state, "The pet island among 20 players and their pets, 99th percentile, GL aside",
                       cpu[cpu.size() * 99 / 100], kFrameBudgetMs, "ms");
}
BENCHMARK(PetIslandFrameAmongTwenty)->Unit(benchmark::kMillisecond)->Iterations(1200)->UseRealTime();

}  // namespace
