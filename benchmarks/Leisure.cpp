// Leisure against the sandbox: a frame of the fishing game in the club's base, with a fish on the line, stays within
// 0.5 ms at the 99th percentile (GL aside: frames are stepped without drawing, and only the draw lists are collected),
// and the music player's list of 1,000 songs opens, with its cells filled, within 15 ms.
// The sound goes to the sound card, whose thread mixes it, as a player's does, and not to the frame thread.

#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "benchmarks/SoundCard.h"
#include "commons/bgm/ClientBGM.h"
#include "commons/bgm/ui/UI_MusicPlayerWnd.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/fishing/ui/UI_Fishing.h"
#include "features/room/ClientRoom.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/room/Company.h"
#include "tests/data/GivenTable.h"
#include "tests/journeys/harness/Player.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace {

using Benchmarks::ThreadMilliseconds;

using namespace Modules;
using namespace Modules::UI;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFightFrameBudgetMs = 0.5;
constexpr Milliseconds kListBudget(15);
constexpr int kSongs = 1000;
constexpr uint32_t kBait = 1104;
constexpr float kAspect = 16.0f / 9;

const UI_Fishing* Fishing() {
    const Handle<UIPanelBase> window = UIManager::GetUIWnd(UIFlag::ui_fishing);
    return window && window->GetNode().IsActiveInWorld() ? &static_cast<const UI_Fishing&>(*window) : nullptr;
}

/// Stepping the club's base while the fishing game runs a fight, and collecting what each camera draws.
void FishingGameFrame(benchmark::State& state) {
    Testing::Player player;
    Benchmarks::UseTheSoundCard(player);
    player.LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::FoundClub(game, role, "Afterglow", "");
        Sandbox::Grant(game, role, {{kBait, 10, 0}});
    });
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    player.WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    player.WaitForScene(SceneType::DanceClub);
    player.WaitFor("ui_help_image_text");
    player.Tap("ui_help_image_text/btnClose");
    player.WaitForGone("ui_help_image_text");
    const Handle<SceneDanceClub> scene = SceneDanceClub::Current();
    scene->ClickMoveTo(scene->FishingPoints().front().point->Position());
    player.WaitUntil([] { return Testing::IsShown("fishingButton/btnManualFishing"); }, 30);
    // The float waits for a bite on the wall's clock, as a player's does: the rod and the avatar's clips of the fight
    // load on other threads meanwhile, and are in before the fish is on the line. Steps of a fixed length would pass
    // the wait in a few milliseconds, and count the loads' arrival among the frames of the fight.
    player.keepsRealTime = true;
    player.Tap("fishingButton/btnManualFishing");
    player.WaitUntil([] { return Fishing() && Fishing()->Fight().isMoving; });
    player.keepsRealTime = false;

    std::vector<double> cpu;
    for (auto _ : state) {
        const double cpuStart = ThreadMilliseconds();
        player.Step();
        for (const Camera* camera : Camera::All()) benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
        cpu.push_back(ThreadMilliseconds() - cpuStart);
    }
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    if (!Fishing() || !Fishing()->Fight().isMoving)
        state.SkipWithError("The fight ended before the frames were counted");
    std::ranges::sort(cpu);
    state.counters["cpu_p99_ms"] = cpu[cpu.size() * 99 / 100];
    Benchmarks::Figure(state, "A fishing game frame in the club base, 99th percentile, GL aside",
                       cpu[cpu.size() * 99 / 100], kFightFrameBudgetMs, "ms");
}
// Fewer frames than the quickest escape of a fish that nobody holds takes.
BENCHMARK(FishingGameFrame)->Unit(benchmark::kMillisecond)->Iterations(240)->UseRealTime();

/// The song table of the sample content and as many more songs again as make 1,000.
void GiveAThousandSongs() {
    std::string rows = "f_MusicId;f_Title_old;f_Artist_old;f_Resources;f_Icon;f_Time;f_Languages";
    for (int i = 0; i < kSongs; ++i)
        rows += fmt::format("\n{};Song {};Singer {};neon_heart;neon_heart;{};{}", 30000 + i, i, i % 37, 60 + i % 90,
                            1 + i % 4);
    Testing::GivenTable<Common::Config_t_music>({rows});
}

void OpenAMusicListOf1000(benchmark::State& state) {
    Testing::Player player;
    player.LogIn();
    // Nothing may hold a row of the table that is replaced: the music stops and forgets its song first.
    Client::ClientBGM& music = Clients().CBGM();
    music.SetDataState(false, nullptr);
    AudioManager::Instance().Stop(AudioChannel::BGM);
    Client::ClientBGM::State().currSongItemData = nullptr;
    GiveAThousandSongs();
    music.RegisterMessage();
    player.Step();
    Milliseconds opening(0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        UI_MusicPlayerWnd::CreateWnd();
        player.WaitUntil([] { return Testing::Shows("Song 999", "ui_music_player/wrapContentHelp"); });
        player.Step();
        opening += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        player.Tap("ui_music_player/btnClose");
        player.WaitForGone("ui_music_player");
        state.ResumeTiming();
    }
    const Milliseconds mean = opening / state.iterations();
    state.counters["songs"] = double(music.AllBGMDataList().size());
    if (music.AllBGMDataList().size() != size_t(kSongs)) state.SkipWithError("The songs are not all offered");
    Benchmarks::Figure(state, "The music player's list of 1,000 songs opened", mean.count(), kListBudget.count(), "ms");
}
BENCHMARK(OpenAMusicListOf1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
