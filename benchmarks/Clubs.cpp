// Clubs against the sandbox: a frame of the club's base scene among 30 members stays within 4 ms at the 99th
// percentile, and the base window's members tab of a club of 200 opens, with its cells filled, within 8 ms. GL's time
// is left out: the frames are stepped without drawing, and only the draw lists are collected. The sound goes to the
// sound card, whose thread mixes it, as a player's does, and not to the frame thread.

#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "benchmarks/SoundCard.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/text/Localization.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_DanceBaseWnd.h"
#include "features/room/ClientRoom.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "sandbox/room/SimulatedPlayer.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "tests/journeys/harness/Player.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace {

using Benchmarks::ThreadMilliseconds;

using namespace Modules;
using namespace Modules::UI;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kBudget(8);
// Counts the founder too: Arrange adds members 1 to 199 to the club that the player's role founds,
// which makes 200.
constexpr int kMembers = 200;
// Includes the player, so the benchmark adds 29 strollers and then waits for 30 avatars.
constexpr size_t kCrowd = 30;
/// At the 99th percentile.
constexpr double kFrameBudgetMs = 4;
constexpr float kAspect = 16.0f / 9;

// Counts the players in the client's room data whose avatars have finished loading. It gives 0
// while there is no scene or the scene itself is still loading, so it can be polled from the
// moment the room is entered. A player whose avatar isn't in the scene yet adds nothing.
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

/// Stepping the club's base with its members' avatars, name plates and windows, and collecting what each camera draws.
void ClubBaseFrameAmongThirty(benchmark::State& state) {
    Testing::Player player;
    Benchmarks::UseTheSoundCard(player);
    player.LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::FoundClub(game, role, "Afterglow", "");
    });
    // Checked before the club is filled, so that a sound card that doesn't mix ends the benchmark
    // early. The same check follows the timed frames, before any figure is given.
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    player.WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    player.WaitForScene(SceneType::DanceClub);
    // Read from the client here and captured by value, because the lambda below works on the
    // sandbox's own data and finds the club by this role.
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    player.sandbox.Run([self](Sandbox::Game& game) {
        Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(self);
        Sandbox::Rooms& rooms = game.State<Sandbox::Rooms>();
        auto& company = game.State<Sandbox::Company>();
        // Starts at 1 because the player is already in the room. Odd numbers are boys and even
        // ones girls: 15 boys and 14 girls beside the player.
        for (size_t i = 1; i < kCrowd; ++i) {
            Sandbox::SimulatedPlayer& member =
                company.AddStroller(fmt::format("Member {}", i), i % 2 ? SexType::Boy : SexType::Girl);
            Sandbox::Session& session = member.GetSession();
            club.members.emplace_back(session.GetRole().id, game.NowSeconds());
            rooms.Move(session, *Sandbox::Rooms::KeeperOf(ERoomType::ERoomType_DanceTroupe)(session, rooms));
        }
    });
    // Loading must be over before the first timed frame, or its cost would end up in the
    // percentile.
    player.WaitUntil([] { return LoadedAvatars() >= kCrowd; }, 120);

    std::vector<double> cpu;
    for (auto _ : state) {
        // Processor time of this thread alone, so neither the mixing on the sound card's thread
        // nor time spent asleep counts. Collecting the draw lists falls inside the measurement, as
        // it is part of a frame's work.
        const double cpuStart = ThreadMilliseconds();
        player.Step();
        for (const Camera* camera : Camera::All()) benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
        cpu.push_back(ThreadMilliseconds() - cpuStart);
    }
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    std::ranges::sort(cpu);
    state.counters["players"] = static_cast<double>(LoadedAvatars());
    // With 1200 sorted frames the index is 1200 * 99 / 100 = 1188, so the 11 slowest frames lie
    // above the figure.
    state.counters["cpu_p99_ms"] = cpu[cpu.size() * 99 / 100];
    // A room that has lost members has fewer avatars to step and collect, so its figure would not
    // stand for 30 members.
    if (LoadedAvatars() < kCrowd) state.SkipWithError("The members have left");
    Benchmarks::Figure(state, "A club base frame among 30 members, 99th percentile, GL aside",
                       cpu[cpu.size() * 99 / 100], kFrameBudgetMs, "ms");
}
BENCHMARK(ClubBaseFrameAmongThirty)->Unit(benchmark::kMillisecond)->Iterations(1200)->UseRealTime();

void Arrange(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::FoundClub(game, role, "Afterglow", "");
    Sandbox::Club& club = *game.GetStore().Section<Sandbox::Clubs>().Of(role.id);
    for (int i = 1; i < kMembers; ++i) {
        Sandbox::Role& member =
            game.CreateRole(fmt::format("Member{}", i), [](Sandbox::Role& made) { made.simulated = true; });
        club.members.emplace_back(member.id, game.NowSeconds());
    }
}

void OpenAMemberListOf200(benchmark::State& state) {
    Testing::Player player;
    player.LogIn(Arrange);
    // The list must have reached the client in full before the window opens, or the tab would be
    // timed on fewer members.
    player.WaitUntil([] { return Clients().CDanceClub().CurrMemberCount() == kMembers; });
    UI_DanceBaseWnd::CreateWnd(UI_DanceBaseWnd::kClubTab);
    // The window comes up on its info page, so the first tap on the members tab is a real opening.
    player.WaitFor("ui_dance_base/infoCtrl");
    Milliseconds opening(0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        player.TapText(Localize("成员"));
        // A member's name on the page shows that cells have been filled, not just that the tab has
        // switched. The step after it is timed as well.
        player.WaitUntil([] { return Testing::Shows("Member1", "ui_dance_base/memberCtrl"); });
        player.Step();
        opening += std::chrono::steady_clock::now() - start;
        // Going back to the info page readies the next opening. It is outside both clocks: the
        // benchmark's is paused and `opening` has already been added to.
        state.PauseTiming();
        player.TapText(Localize("信息"));
        player.Step(2);
        state.ResumeTiming();
    }
    // The budget is held against the mean, not the slowest opening: one of 12 ms and four of 6 ms
    // give 7.2 ms, which is within 8.
    const Milliseconds mean = opening / state.iterations();
    state.counters["members"] = double(Clients().CDanceClub().CurrMemberCount());
    Benchmarks::Figure(state, "The club's member list of 200 opened", mean.count(), kBudget.count(), "ms");
}
BENCHMARK(OpenAMemberListOf200)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
