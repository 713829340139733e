// The rankings' hall against the sandbox: a frame with the five leaders on their turning platforms. GL's time is left
// out: the frames are stepped without drawing, and only the draw lists are collected.
// The sound goes to the sound card, whose thread mixes it, as a player's does, and not to the frame thread.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "benchmarks/SoundCard.h"
#include "character/Player.h"
#include "core/module/ClientSystemManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "features/rank/ClientRank.h"
#include "features/rank/TotalRankCtrl.h"
#include "features/rank/ui/UI_RankWnd.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/rank/Scores.h"
#include "sandbox/vip/Vip.h"
#include "tests/journeys/harness/Player.h"

namespace {

using Benchmarks::ThreadMilliseconds;

using namespace Modules;
using enum Common::ERankingType;

constexpr size_t kLeaders = 5;
/// At the 99th percentile.
constexpr double kFrameBudgetMs = 1.5;
constexpr float kAspect = 16.0f / 9;

size_t LoadedPlatforms() {
    size_t loaded = 0;
    for (const auto& platform : UI::TotalRankCtrl::Instance().Platforms())
        loaded += platform && platform->IsLoadModelComplete();
    return loaded;
}

/// Five leaders, one of each ranking, each a player of its own.
void FiveLeaders(Sandbox::Game& game, Sandbox::Role& role) {
    Sandbox::AddRankScore(game, role, ERankingType_Gem, 5000);
    const auto leader = [&](const char* name) -> Sandbox::Role& { return game.CreateRole(name); };
    leader("Vera").Section<Sandbox::Vip>().growth = 9000;
    Sandbox::Role& founder = leader("Cleo");
    Sandbox::FoundClub(game, founder, "Starlight", "");
    game.GetStore().Section<Sandbox::Clubs>().Of(founder.id)->info.m_nVillaExp = 7000;
    Sandbox::AddRankScore(game, leader("Gina"), ERankingType_GiftValue, 8000);
    Sandbox::AddRankScore(game, leader("Milo"), ERankingType_GoldMaster, 8000);
}

/// Turning the ring, ticking the five avatars and their plates, and collecting what the hall's camera draws.
void RankHallFrameWithFiveLeaders(benchmark::State& state) {
    Testing::Player player;
    Benchmarks::UseTheSoundCard(player);
    player.LogIn(FiveLeaders);
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    UI::UI_RankWnd::CreateWnd();
    player.WaitUntil([] { return LoadedPlatforms() >= kLeaders; }, 60);
    const Handle<Camera> camera = UI::TotalRankCtrl::Instance().StageCam();

    std::vector<double> cpu;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        player.Step();
        benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
        cpu.push_back(ThreadMilliseconds() - start);
    }
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    std::ranges::sort(cpu);
    state.counters["leaders"] = static_cast<double>(LoadedPlatforms());
    state.counters["cpu_p50_ms"] = cpu[cpu.size() / 2];
    if (LoadedPlatforms() < kLeaders) state.SkipWithError("The hall has lost a leader");
    for (const auto& [type, leader] : Clients().CRank().CurrRankData().generalItemDataDic) {
        if (!leader->character() || !leader->character()->CharacterAim()->IsPlaying())
            state.SkipWithError("A leader stands still");
    }
    Benchmarks::Figure(state, "The rank hall's frame with five avatars, 99th percentile, GL aside",
                       cpu[cpu.size() * 99 / 100], kFrameBudgetMs, "ms");
}
BENCHMARK(RankHallFrameWithFiveLeaders)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

}  // namespace
