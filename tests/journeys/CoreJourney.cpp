/*
 * Runs the game's core from start-up to its windows: script patches over native methods, restarts,
 * a damaged data table, and windows that are reused, cancelled or opened without proper data.
 * Handles serve as witnesses, since they turn empty when their object is destroyed. Expected
 * errors are taken from the log by a part of their text.
 */
#include "app/GameEnter.h"
#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/ScriptPatchHost.h"
#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Spoil.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;

TEST_F(Journey, ScriptPatch) {
    Start();
    EXPECT_TRUE(log.Contains("The sample script patch is in force."));

    ScriptPatchHost::Instance()->FixByString(R"(
        Classes.UI_HelpWnd.__Hotfix0_OnShow = function(self, type)
            local rewards = Clients():CPlayer():LevelRoad().GotLVBasicReward
            self.labContent.text = "Patched, with " .. rewards .. " rewards"
        end
        Classes.UIPanelBase.__Hotfix0_Close = function(self)
            Classes.UIMessageMgr.ShowMessageBoxOKCancel("Close it?", function() Classes.UIManager.HideUIWnd("ui_help") end)
        end
        Classes.UI_HelpWnd.__Hotfix0_OnReadShow = function(self) self:NoSuchOperation() end
    )");
    // The patched OnShow reads this value when the window opens, so it has to be set before
    // CreateWnd.
    Clients().CPlayer().LevelRoad().GotLVBasicReward = 7;
    UI_HelpWnd::CreateWnd(HelpType::Bingo);
    WaitForText("Patched, with 7 rewards");
    Shot("patched");
    EXPECT_TRUE(log.TakeError("UI_HelpWnd.OnReadShow, chunk:9"));

    // The patch sits on the base class, yet it catches the help window's button: the tap now asks
    // first, and the window stays until OK hides it by name.
    Tap("ui_help/btnClose");
    WaitForText("Close it?");
    EXPECT_TRUE(IsShown("ui_help"));
    TapText("OK");
    EXPECT_FALSE(IsShown("ui_help"));
}

TEST_F(Journey, RestartRunsOnceAndDropsWhatTheOldSystemsAwaited) {
    Start();
    const Handle<Client::ClientPlayer> oldPlayer = Clients().CPlayer();
    bool calledBack = false;
    // Bound to the old player, the call must die with it. It is due after 3, and the test later
    // steps 4, so a surviving call would show.
    CallAfter(3, Bind(oldPlayer.Get(), [&] { calledBack = true; }));
    UI_HelpWnd::CreateWnd(HelpType::Bingo);
    WaitFor("ui_help");

    GameEnter& entry = *GameEnter::Instance();
    entry.ReconnectGame();
    entry.RestartGame();
    UIMessageMgr::ShowMessageTips("Why it restarts");
    StepSeconds(0.5);
    entry.RestartGame();
    entry.ReconnectGame();
    WaitUntil([&] { return entry.IsRunningModules(); });
    // Taken as soon as the modules run; if one of the four requests had queued another restart,
    // this handle would be empty after the later steps.
    const Handle<Client::ClientPlayer> newPlayer = Clients().CPlayer();

    StepSeconds(4);
    EXPECT_FALSE(oldPlayer || calledBack);
    EXPECT_TRUE(newPlayer) << "a second sequence replaced the systems again";
    for (const char* window : {"ui_help", "ui_message_loading", "ui_message_tips"})
        EXPECT_FALSE(IsShown(window)) << window;
}

TEST_F(Journey, ADamagedTableEndsStartUpWithAMessage) {
    Start();
    Testing::Spoil(AssetFolders::GetSaveFilePath("data/t_item.u"));
    // The game has already started once with the table intact; this second launch has to read the
    // spoiled one.
    Launch();
    WaitInRealTime([&] { return IsShown("btnConfirm"); });
    EXPECT_THAT(ShownTexts(), testing::Contains(testing::HasSubstr("t_item")));
    EXPECT_TRUE(log.TakeError("t_item"));
    EXPECT_FALSE(GameEnter::Instance()->IsRunningModules());
}

TEST_F(Journey, AHiddenWindowIsReusedAndHidingOrCleaningCancelsAnOpening) {
    Start();
    UIManager::CleanAllWnd();
    std::vector<bool> heard;
    UIManager::RegisterListener_ChangeUIState(UIFlag::ui_help,
                                              Unowned([&](UIFlag, bool shown) { heard.push_back(shown); }));

    UI_HelpWnd::CreateWnd(HelpType::Bingo);
    UI_HelpWnd::CreateWnd(HelpType::Bingo);
    const Handle<UIPanelBase> window = UIManager::GetUIWnd(UIFlag::ui_help);
    Tap("ui_help/btnClose");
    UI_HelpWnd::CreateWnd(HelpType::Bingo);
    EXPECT_EQ(UIManager::GetUIWnd(UIFlag::ui_help), window);
    window->Close();
    Step(5);
    // Two requests to open give one true, and the tap on close gives the first false. The third
    // request is closed before it shows, so it adds a false without a true.
    EXPECT_THAT(heard, testing::ElementsAre(true, false, false));

    UI_HelpWnd::CreateWnd(HelpType::Bingo);
    UIMessageMgr::ShowMsgEmptyMask(true);
    // Cleaning, unlike hiding, destroys the window: the handle is empty afterwards, and the
    // opening just requested must not come through in the steps that follow.
    UIManager::CleanAllWnd();
    Step(5);
    EXPECT_FALSE(window);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
    EXPECT_THAT(FindNodes("ui_message_wait/ObjRoot"), testing::IsEmpty());
    EXPECT_THAT(FindNodes("ui_message_wait/EmptyMask"), testing::IsEmpty());
}

TEST_F(Journey, AWindowOpenedWithoutItsDataSaysSoAndClosesItself) {
    Start();
    UIManager::ShowUISync(UIFlag::ui_dance_result);
    Step(5);
    EXPECT_TRUE(log.TakeError("The dance result was opened without a result"));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_dance_result));

    // Data of the wrong type is reported and then treated as absent, so two errors are expected
    // here instead of one.
    UIManager::ShowUISync(UIFlag::ui_dance_result, std::string("a result"));
    Step(5);
    EXPECT_TRUE(log.TakeError("ui_dance_result takes shared_ptr<ClientDanceResult> but was opened with basic_string"));
    EXPECT_TRUE(log.TakeError("The dance result was opened without a result"));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_dance_result));
}

}  // namespace
