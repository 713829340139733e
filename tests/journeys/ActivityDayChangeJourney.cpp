// A day change as a player lives it: the sandbox's clock passes midnight, the day's list of open activities arrives,
// the activity windows that were open close, the activities are set up again from the new list, and the hub opens
// again with one tab for each open type.
#include <gmock/gmock.h>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/ui/UI_ActivityHubWnd.h"
#include "features/task/ClientTask.h"
#include "sandbox/activity/Activities.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;

Handle<UI::ActivityCenterGroupCtr> HubCentre() {
    const auto hub = UI::UIManager::GetUIWnd(UI::UIFlag::ui_activity_hub);
    return hub ? static_cast<UI::UI_ActivityHubWnd&>(*hub).Centre() : Handle<UI::ActivityCenterGroupCtr>{};
}

TEST_F(Journey, ActivityDayChange) {
    LogIn();
    size_t lists = 0;
    Engine::Object listener;
    Events().Subscribe<Event::AllActivityDataPushEventArgs>(Bind(&listener, [&] { ++lists; }));
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eBp));

    TapText("Idol Road", "ui_main");
    WaitFor("ui_bp/levelList");
    StepSeconds(1);
    Shot("before-midnight");

    // The sandbox's clock starts at noon. An hour before midnight nothing comes; at midnight the day's list does, and
    // the battle pass closes.
    sandbox.Run([](Sandbox::Game& game) { game.Advance(Sandbox::SecondsToMidnight(game) - 3600); });
    StepSeconds(1);
    EXPECT_EQ(lists, 0u) << "no routine refresh";
    EXPECT_TRUE(IsShown("ui_bp"));
    sandbox.Run([](Sandbox::Game& game) { game.Advance(Sandbox::SecondsToMidnight(game)); });
    WaitUntil([&] { return lists == 1; });
    WaitUntil([] { return !IsShown("ui_bp"); });
    EXPECT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eBp)) << "still running";
    StepSeconds(0.5);
    Shot("after-midnight");

    // Opened again, it shows the new day's state.
    TapText("Idol Road", "ui_main");
    WaitFor("ui_bp/levelList");
    StepSeconds(1);
    Shot("reopened");
    Tap("ui_bp/btnClose");
    WaitForGone("ui_bp");

    // The hub open at the next midnight closes with its activity's window, and opens again with one tab a type.
    TapText("Activities", "ui_main");
    WaitUntil([] { return HubCentre() && HubCentre()->IsInit(); });
    const std::vector<Common::EActivityType> before = HubCentre()->ListedTypes();
    ASSERT_FALSE(before.empty());
    sandbox.Run([](Sandbox::Game& game) { game.Advance(Sandbox::SecondsToMidnight(game)); });
    WaitUntil([&] { return lists == 2; });
    WaitUntil([] { return !UI::UIManager::ContainsShowing(UI::UIFlag::ui_activity_hub); });
    TapText("Activities", "ui_main");
    WaitUntil([] { return HubCentre() && HubCentre()->IsInit(); });
    EXPECT_EQ(HubCentre()->ListedTypes(), before) << "every tab once, none left from the day before";
    StepSeconds(1);
    Shot("hub-next-day");
}

// The seven-day event's next task day opens at midnight with its tasks, while the player stays in the game.
TEST_F(Journey, ActivityDayChangeOpensTheNextTaskDay) {
    LogIn();
    size_t lists = 0;
    Engine::Object listener;
    Events().Subscribe<Event::AllActivityDataPushEventArgs>(Bind(&listener, [&] { ++lists; }));
    TapText("First Week", "ui_main");
    WaitFor("ui_activity_sevenday");
    Tap("ui_activity_sevenday/tab1");
    StepSeconds(1);
    EXPECT_TRUE(IsShown("ui_activity_sevenday/lock1")) << "the second day is locked";
    EXPECT_FALSE(Clients().CTask().GetTaskInfoById(604));

    sandbox.Run([](Sandbox::Game& game) { game.Advance(Sandbox::SecondsToMidnight(game)); });
    WaitUntil([&] { return lists == 1; });
    EXPECT_TRUE(Clients().CTask().GetTaskInfoById(604)) << "the day's tasks came with the day";
    if (!IsShown("ui_activity_sevenday")) {
        TapText("First Week", "ui_main");
        WaitFor("ui_activity_sevenday");
        Tap("ui_activity_sevenday/tab1");
    }
    WaitUntil([] { return !IsShown("ui_activity_sevenday/lock1"); });
    Tap("ui_activity_sevenday/dayTab1");
    StepSeconds(1);
    EXPECT_TRUE(IsShown("ui_activity_sevenday/mTaskCellRoot/604"));
    EXPECT_TRUE(IsShown("ui_activity_sevenday/mTaskCellRoot/605"));
    Shot("second-day");
}

}  // namespace
}  // namespace Modules
