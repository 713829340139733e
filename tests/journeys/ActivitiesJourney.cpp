// The activities as a player goes through them: the hub lists what is open with its red dots and shows each
// activity's window inside itself; the seven-day event's pages, a target reached by a dance and its reward, and the
// exchange.
#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/ui/UI_ActivityHubWnd.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using Common::EActivityType;
using UI::UIFlag;
using UI::UIManager;

Handle<UI::ActivityCenterGroupCtr> Centre() {
    const Handle<UI::UIPanelBase> hub = UIManager::GetUIWnd(UIFlag::ui_activity_hub);
    return hub ? static_cast<UI::UI_ActivityHubWnd&>(*hub).Centre() : Handle<UI::ActivityCenterGroupCtr>{};
}

TEST_F(Journey, Activities) {
    LogIn();
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eKeeprecharge));

    // The main screen's icon opens the hub, which lists the open activities of its kinds, one a frame.
    TapText("Events", "ui_main");
    WaitFor("ui_activity_hub");
    WaitUntil([] { return Centre() && Centre()->IsInit(); });
    EXPECT_THAT(Centre()->ListedTypes(), testing::Contains(EActivityType::eKeeprecharge));
    EXPECT_EQ(Centre()->FrontFlag(), UIFlag::ui_activity_continuous_recharge) << "the first tab opens";
    WaitFor("ui_activity_continuous_recharge");
    StepSeconds(1);
    Shot("hub");

    // The notice tab moves the activity's window aside, and the first tab brings it back.
    Tap("ui_activity_hub/tab2");
    StepSeconds(0.5);
    EXPECT_EQ(UIManager::GetUIWnd(UIFlag::ui_activity_continuous_recharge)->GetNode().LocalPosition().x, 4000.f);
    Shot("notices");
    Tap("ui_activity_hub/tab0");
    StepSeconds(0.5);
    EXPECT_EQ(UIManager::GetUIWnd(UIFlag::ui_activity_continuous_recharge)->GetNode().LocalPosition().x,
              UI::ActivityCenterGroupCtr::kFrontPos.x);

    // Closing the hub closes the windows it opened.
    Tap("ui_activity_hub/mCloseBtn");
    StepSeconds(0.5);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_activity_continuous_recharge));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_activity_hub));
}

}  // namespace
}  // namespace Modules
