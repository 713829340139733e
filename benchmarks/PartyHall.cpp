// The party hall against the sandbox: a frame with eight show dancers on the seats and forty in the audience. GL's time
// is left out: the frames are stepped without drawing, and only the draw lists are collected.
// The sound goes to the sound card, whose thread mixes it, as a player's does, and not to the frame thread.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "benchmarks/SoundCard.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyMessages.h"
#include "features/party/scene/SceneParty.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomMessages.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "sandbox/server/Game.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Player.h"

namespace {

using Benchmarks::ThreadMilliseconds;

using namespace Modules;
using namespace Modules::Network;

constexpr int kGuests = 47;
constexpr int16_t kSeats = 8;
constexpr size_t kDancers = 8;
constexpr double kFrameBudgetMs = 1.5;
constexpr float kAspect = 16.0f / 9;
constexpr uint8_t kEdit = 1;

/// Every seat's avatar has loaded and dances.
size_t Dancers() {
    const Handle<SceneParty> scene = SceneParty::Current();
    if (!scene || !scene->IsLoadComplete()) return 0;
    size_t dancing = 0;
    for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
        const Handle<ScenePlayer> avatar = scene->FindPlayer(player->m_nRoleID);
        dancing += avatar && avatar->IsLoadComplete() && scene->IsShowDancing(player->m_nRoleID);
    }
    return dancing;
}

/// Guests come in, and seven take the seats.
void FillTheHall(Sandbox::Game& game, uint32_t hostId) {
    using namespace Sandbox;
    game.State<Company>().isExpected = false;
    Room* room = game.State<PartyRooms>().OwnedBy(game, hostId);
    for (int i = 0; i < kGuests; ++i) {
        Role& role = SimulatedRoleNamed(game, fmt::format("Guest {}", i), i % 2 ? SexType::Boy : SexType::Girl);
        Session& session = game.OpenSession();
        session.Enter(role);
        game.State<Rooms>().Move(session, *room);
        if (i + 1 < kSeats) session.Request(GameMsg_C2S_ChangePlayerPos::Of(role.id, static_cast<int16_t>(i + 1)));
    }
}

/// Everybody on a seat dances a saved routine of two cards.
void StartTheDances(Sandbox::Game& game, uint32_t hostId) {
    using namespace Sandbox;
    const ShowDanceEdit edit{kEdit, "Bench", {{1, 2}, 100, 0}};
    for (Member& member : game.State<PartyRooms>().OwnedBy(game, hostId)->members) {
        const int16_t pos = member.info.m_nRoomPos;
        if (pos >= kSeats) continue;
        member.session->GetRole().Section<PartyRole>().edits = {edit};
        member.session->Request(
            GameMsg_C2S_OnShowDancing::Of(member.Id(), true, static_cast<uint8_t>(pos), kEdit, ShowDanceNote()));
    }
}

/// The host's hall, with its dancers. The dances begin before the seated avatars have loaded, and the hall starts
/// each as its avatar arrives.
uint32_t OpenTheHall(Testing::Player& player) {
    Benchmarks::UseTheSoundCard(player);
    player.LogIn();
    Clients().CParty().SendMsgCreatePartyRoom({.m_strName = "Bench", .m_nRoomSkin = 60001});
    player.WaitForScene(SceneType::PartyRoom);
    const uint32_t hostId = Clients().CPlayer().RoleInfo()->RoleID;
    player.sandbox.Run([hostId](Sandbox::Game& game) {
        FillTheHall(game, hostId);
        StartTheDances(game, hostId);
    });
    player.WaitUntil([] { return Dancers() >= kDancers; }, 120);
    return hostId;
}

void PartyHallFrame(benchmark::State& state) {
    Testing::Player player;
    OpenTheHall(player);
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;

    std::vector<double> cpu;
    for (auto _ : state) {
        const double cpuStart = ThreadMilliseconds();
        player.Step();
        for (const Camera* camera : Camera::All()) benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
        cpu.push_back(ThreadMilliseconds() - cpuStart);
    }
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    std::ranges::sort(cpu);
    state.counters["players"] = static_cast<double>(Clients().CRoom().CurrRoomData().AllPlayer().size());
    state.counters["dancers"] = static_cast<double>(Dancers());
    state.counters["cpu_p50_ms"] = cpu[cpu.size() / 2];
    if (Dancers() < kDancers) state.SkipWithError("The dancers stopped");
    Benchmarks::Figure(state, "A party hall frame, 8 dancing and 40 watching, 99th percentile, GL aside",
                       cpu[cpu.size() * 99 / 100], kFrameBudgetMs, "ms");
}
BENCHMARK(PartyHallFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

/// What a gift's effect adds to a hall frame: turns of frames with the fireworks, sent as each turn begins, and
/// without, once the last have ended.
void PartyGiftEffectFrame(benchmark::State& state) {
    const uint32_t kFireworks = 4003;
    /// The fireworks last three and a half seconds, so they play through a turn and are over after the rest.
    constexpr int kFramesEachTurn = 200;
    constexpr int kFramesOfRest = 60;
    constexpr double kEffectBudgetMs = 0.1;
    Testing::Player player;
    const uint32_t hostId = OpenTheHall(player);
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    const auto turn = [&] {
        const double start = ThreadMilliseconds();
        for (int i = 0; i < kFramesEachTurn; ++i) {
            player.Step();
            for (const Camera* camera : Camera::All()) benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
        }
        const double each = (ThreadMilliseconds() - start) / kFramesEachTurn;
        player.Step(kFramesOfRest);
        return each;
    };
    const auto sendGift = [&] {
        player.sandbox.Run([hostId, kFireworks](Sandbox::Game& game) {
            PlayerBaseInfo from, to;
            from.m_nRoleID = hostId + 1;
            from.m_strRoleName = "Guest";
            to.m_nRoleID = hostId;
            to.m_strRoleName = "Host";
            for (const auto& session : game.Players())
                session->Send<GameMsg_S2C_SyncSendRewardGift>(from, to, kFireworks, uint16_t{1}, 300u);
        });
    };

    Benchmarks::AddedToAFrame added;
    for (auto _ : state) {
        sendGift();
        const double with = turn();
        added.Turn(with, turn());
    }
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    state.counters["mean_ms"] = added.Mean();
    Benchmarks::Figure(state, "What a gift's effect adds to a party hall frame, at most, 19 times in 20, GL aside",
                       added.UpperBound(), kEffectBudgetMs, "ms");
}
BENCHMARK(PartyGiftEffectFrame)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

}  // namespace
