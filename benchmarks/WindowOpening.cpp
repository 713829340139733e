// The whole of a window's first opening: its bundle, its art, its nodes, its texts and its meshes. GL's time is left
// out.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include "benchmarks/Figures.h"
#include "benchmarks/Settling.h"
#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/help/ui/UI_HelpWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/settings/SettingManager.h"
#include "features/room/ClientRoom.h"
#include "scene/ISceneModule.h"
#include "tests/journeys/harness/Player.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::UI;

/// Real time passes while the client runs its frames, as it does for a player who looks at the screen.
void Linger(Testing::Player& player, std::chrono::milliseconds time) {
    const auto start = std::chrono::steady_clock::now();
    player.WaitInRealTime([&] { return std::chrono::steady_clock::now() - start > time; });
}

/// The login screen fetches its notices at start, and their pictures would be decoded inside the opening timed next.
void LetDownloadsLand(Testing::Player& player) {
    constexpr std::chrono::milliseconds kLongEnough(300);
    Linger(player, kLongEnough);
}

/// A player opens the help of the dance modes from a waiting room, whose window has shown for a moment by the time
/// its button is found and tapped. One who got ready on arrival might be dancing by then, since the sandbox's hosts
/// start a round the moment everybody is ready.
void EnterAWaitingRoom(Testing::Player& player) {
    constexpr std::chrono::milliseconds kFindingTheButton(500);
    Common::SettingManager::Instance().set_IsAutoDanceRoomReady(false);
    Modules::Clients().CRoom().SendMsgQuickEnterRoom(Common::ERoomType::ERoomType_Common);
    player.WaitForScene(SceneType::Wait);
    player.WaitFor(EnumName(UIFlag::ui_room_wait));
    Linger(player, kFindingTheButton);
}

struct Opening {
    UIFlag window;
    std::any data;
    double budget;
    /// Of the window's page, where one window is timed on several.
    std::string_view page = {};
    bool loggedIn = false;
    /// The window lays a blurred picture of the screen behind it, as it opens. A player's client has drawn that screen
    /// many times before, so a frame is drawn first, in software as a player's client draws, and the picture does not
    /// count the first upload of everything on the screen.
    bool capturesTheScreen = false;
    /// Opens the window that the player opens this one from.
    void (*from)(Testing::Player&) = nullptr;
};

/// Each iteration has a client of its own, so that nothing has been cached, glyphs included. The budget is a frame,
/// unless the window says otherwise.
void OpenWindowWithin(benchmark::State& state, const Opening& opened) {
    const UIFlag window = opened.window;
    Testing::Player player;
    if (opened.capturesTheScreen) player.samples = std::nullopt;
    Benchmarks::Stopwatch opening;
    for (auto _ : state) {
        state.PauseTiming();
        if (opened.loggedIn) {
            player.LogIn();
        } else {
            player.Start();
            LetDownloadsLand(player);
        }
        UIManager::CleanAllWnd();
        player.Step();
        Benchmarks::LetTheLoadingPictureDecode(player);
        if (opened.from) opened.from(player);
        if (opened.capturesTheScreen) player.Draw();
        state.ResumeTiming();

        opening.Start();
        UIManager::ShowUISync(window, opened.data);
        player.WaitFor(EnumName(window));
        player.Step();
        opening.Stop();
    }
    const std::string name = opened.page.empty()
                                 ? fmt::format("A first opening of {}", EnumName(window))
                                 : fmt::format("A first opening of {} on {}", EnumName(window), opened.page);
    Benchmarks::Waited(state, name, opening, opened.budget);
}

/// Within a frame, or the budget given, which is a little above what the window was measured to take.
void OpenWindowFirstTime(benchmark::State& state, UIFlag window, std::any data, double budget = 16) {
    OpenWindowWithin(state, {.window = window, .data = std::move(data), .budget = budget});
}

/// The help of the dance modes, whose menu has an atlas of its own.
void OpenModeHelp(benchmark::State& state, double budget) {
    OpenWindowWithin(state,
                     {.window = UIFlag::ui_mode_help, .budget = budget, .loggedIn = true, .from = &EnterAWaitingRoom});
}

/// The recharge windows build their cells as they open, so they may take a few frames.
void OpenRechargeWindow(benchmark::State& state, UIFlag window, std::any data, double budget = 50) {
    OpenWindowWithin(state, {.window = window, .data = std::move(data), .budget = budget, .loggedIn = true});
}

/// The recharge centre on one of its pages.
void OpenRechargeCentre(benchmark::State& state, std::string_view page, std::string tag) {
    constexpr double kRechargeBudget = 50;
    OpenWindowWithin(state, {.window = UIFlag::ui_vip,
                             .data = Modules::FunctionArgs{std::move(tag)},
                             .budget = kRechargeBudget,
                             .page = page,
                             .loggedIn = true,
                             .capturesTheScreen = true});
}

void Settings(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK_CAPTURE(OpenWindowFirstTime, text, UIFlag::ui_help, HelpType::GroupBuy, 4)->Apply(Settings);
BENCHMARK_CAPTURE(OpenModeHelp, ownAtlas, 12)->Apply(Settings);
BENCHMARK_CAPTURE(OpenWindowFirstTime, pictures, UIFlag::ui_help_image_text, HelpImageTextType::Party)->Apply(Settings);
BENCHMARK_CAPTURE(OpenRechargeCentre, gemTiers, "its gem tiers", "4")->Apply(Settings);
BENCHMARK_CAPTURE(OpenRechargeCentre, privileges, "its privileges", "1")->Apply(Settings);
BENCHMARK_CAPTURE(OpenRechargeCentre, monthCards, "its month cards", "2")->Apply(Settings);
BENCHMARK_CAPTURE(OpenRechargeCentre, limitedGifts, "its limited gifts", "3")->Apply(Settings);
BENCHMARK_CAPTURE(OpenRechargeWindow, firstTopUp, UIFlag::ui_first_recharge, std::any(), 10)->Apply(Settings);
BENCHMARK_CAPTURE(OpenRechargeWindow, cumulative, UIFlag::ui_cumulative_recharge, std::any())->Apply(Settings);
BENCHMARK_CAPTURE(OpenRechargeWindow, continuous, UIFlag::ui_activity_continuous_recharge, std::any())->Apply(Settings);

}  // namespace
