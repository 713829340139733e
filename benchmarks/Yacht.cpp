// The yacht against the sandbox: a frame of the club's base while its tool chests are out, the chests waiting under
// their name plates, stays within 0.75 ms at the 99th percentile, and so does a frame with the yacht's travel tab and
// the stage window over the base. GL's time is left out: the frames are stepped without drawing, and only the draw
// lists are collected.
// The sound goes to the sound card, whose thread mixes it, as a player's does, and not to the frame thread.

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "benchmarks/SoundCard.h"
#include "core/module/ClientSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/text/Localization.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/scene/SceneDanceClub.h"
#include "features/room/ClientRoom.h"
#include "features/yacht/ui/UI_YachtWnd.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Player.h"
#include "tests/journeys/harness/Sight.h"

namespace {

using Benchmarks::ThreadMilliseconds;

using namespace Modules;

/// At the 99th percentile.
constexpr double kFrameBudgetMs = 0.75;
constexpr float kAspect = 16.0f / 9;
/// Frames measured of each view.
constexpr int kFrames = 600;
constexpr uint32_t kDaySeconds = 86400;
/// Half past noon, UTC, lies in the chests' first period.
constexpr uint32_t kChestTime = 12 * 3600 + 1800;

void Arrange(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    // Always into the next day, whatever the hour the run starts at: the new day brings the survey that is answered
    // below.
    game.Advance(kDaySeconds + (kChestTime + kDaySeconds - game.NowSeconds() % kDaySeconds) % kDaySeconds);
    Sandbox::FoundClub(game, role, "Seafarers", "");
    game.GetStore().Section<Sandbox::Clubs>().Of(role.id)->members.front().second = game.NowSeconds() - 2 * kDaySeconds;
}

double P99(std::vector<double>& cpu) {
    std::ranges::sort(cpu);
    return cpu[cpu.size() * 99 / 100];
}

double FrameMilliseconds(Testing::Player& player) {
    const double cpuStart = ThreadMilliseconds();
    player.Step();
    for (const Camera* camera : Camera::All()) benchmark::DoNotOptimize(Graphics::Collect(*camera, kAspect));
    return ThreadMilliseconds() - cpuStart;
}

void OpenTheStage(Testing::Player& player) {
    UI::UI_YachtWnd::CreateWnd(UI::UI_YachtWnd::kTravelTab);
    player.WaitFor("ui_yacht/travelCtrl/btnAddOil");
    player.Tap("ui_yacht/travelCtrl/11/btnTravel");
    player.WaitFor("ui_yacht_travel/btnTravel");
    player.Step(30);
}

/// Stepping the base with its chests and their name plates, then with the two yacht windows over it, and collecting
/// what each camera draws.
void YachtSceneFrame(benchmark::State& state) {
    Testing::Player player;
    Benchmarks::UseTheSoundCard(player);
    player.LogIn(Arrange);
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    player.WaitUntil([] { return Clients().CDanceClub().IsJoinDanceClub(); });
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
    player.WaitForScene(SceneType::DanceClub);
    player.WaitUntil([] { return SceneDanceClub::Current() && !SceneDanceClub::Current()->ChestModels().empty(); });
    // The clock's move to the chests' time brings a new role's survey, and a first visit the base's help.
    player.WaitFor("ui_message_box");
    player.TapText(Localize("取消"), "ui_message_box");
    player.WaitFor("ui_help_image_text");
    player.Tap("ui_help_image_text/btnClose");
    player.WaitForGone("ui_help_image_text");
    player.Step(30);

    std::vector<double> base, windows;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ == kFrames) {
            state.PauseTiming();
            OpenTheStage(player);
            state.ResumeTiming();
        }
        (frame <= kFrames ? base : windows).push_back(FrameMilliseconds(player));
    }
    if (!Benchmarks::CheckTheSoundCardMixes(state)) return;
    state.counters["chests"] = static_cast<double>(SceneDanceClub::Current()->ChestModels().size());
    Benchmarks::Figure(state, "The yacht scene: the club base with its tool chests, 99th percentile, GL aside",
                       P99(base), kFrameBudgetMs, "ms");
    Benchmarks::Figure(state, "The yacht scene with its travel tab and stage window, 99th percentile, GL aside",
                       P99(windows), kFrameBudgetMs, "ms");
}
BENCHMARK(YachtSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(2 * kFrames)->UseRealTime();

}  // namespace
