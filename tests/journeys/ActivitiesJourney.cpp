// The activities as a player goes through them: the hub lists what is open with its red dots and shows each
// activity's window inside itself; the seven-day event's pages, a target reached by a dance and its reward, and the
// exchange.
#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventMessages.h"
#include "features/activity/sevendays/SevenDays.h"
#include "features/activity/ui/UI_ActivityHubWnd.h"
#include "features/task/ClientTask.h"
#include "scene/ISceneModule.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Reach.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using Common::EActivityType;
using UI::UIFlag;
using UI::UIManager;

/// The first day's first task: a dance.
constexpr uint16_t kFirstDance = 601;
/// How long the hub takes to settle after a tab or a move of its list, in seconds.
constexpr double kHubComesToRest = 0.5;

Common::ETaskState TaskState(uint16_t taskId) {
    const auto task = Clients().CTask().GetTaskInfoById(taskId);
    return task ? task->ETaskState() : Common::ETaskState::ETaskState_None;
}

Client::StampType Stamp(uint32_t id) {
    return Client::SevenDaysView::TargetInfo(id)->ItemStampType();
}

Handle<UI::ActivityCenterGroupCtr> Centre() {
    const Handle<UI::UIPanelBase> hub = UIManager::GetUIWnd(UIFlag::ui_activity_hub);
    return hub ? static_cast<UI::UI_ActivityHubWnd&>(*hub).Centre() : Handle<UI::ActivityCenterGroupCtr>{};
}

/// Counts the tabs that show a red dot; each must sit on its own tab's top right corner, not between it and the tab
/// above.
void ExpectDotsOnTheirTabsCorners(int& dots) {
    for (const EActivityType type : Centre()->ListedTypes()) {
        const std::string tab = fmt::format("ui_activity_hub/{}", Engine::EnumName(type));
        for (const Engine::Node* icon : FindNodes(tab + "/icon")) {
            // Either look of the tab covers all of it.
            const Handle<Common::UI_Tag_Cell> cell = FindNodes(tab).front()->GetComponent<Common::UI_Tag_Cell>();
            const Engine::Rect frame = ScreenRect(*cell->m_Unselected->GetComponent<Engine::Frame>());
            const Engine::Vec2 dot = ScreenCenter(*icon);
            EXPECT_TRUE(frame.Contains(dot) && dot.x > frame.Center().x && dot.y > frame.Center().y)
                << Engine::EnumName(type) << "'s dot at " << dot.x << ", " << dot.y;
            ++dots;
        }
    }
}

/// Whether the rectangle lies within the rounded ends of a button that fills `button`: a capsule, whose ends are half
/// circles, the roundest of the tabs' two looks.
bool IsWithinTheRoundedEnds(const Engine::Rect& inner, const Engine::Rect& button) {
    const float radius = button.height / 2;
    const float middle = button.y + radius;
    for (const Engine::Vec2 corner :
         {inner.Min(), inner.Max(), Engine::Vec2(inner.x, inner.Max().y), Engine::Vec2(inner.Max().x, inner.y)}) {
        if (!button.Contains(corner)) return false;
        const float endCentre = std::clamp(corner.x, button.x + radius, button.Max().x - radius);
        if (glm::distance(corner, Engine::Vec2(endCentre, middle)) > radius) return false;
    }
    return true;
}

// A notice's tab shows its kind and the kind's dot at its top, within the rounded ends of the tab's button, chosen or
// not, and clear of the notice's name, in either language.
TEST_F(Journey, ActivitiesNoticeTabsKeepTheirKindWithinTheirEnds) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn();
        UIManager::ShowUISync(UIFlag::ui_activity_hub);
        WaitFor("ui_activity_hub/tab2");
        Tap("ui_activity_hub/tab2");
        WaitUntil([] { return FindNodes("ui_activity_hub/NoticCenterGroup/mTabRoot/badgeLabel0").size() >= 4; });
        StepSeconds(kHubComesToRest);
        int tabs = 0;
        for (const Engine::Node* tab : FindNodes("ui_activity_hub/NoticCenterGroup/mTabRoot")[0]->Children()) {
            if (!IsShown(*tab)) continue;
            ++tabs;
            const Engine::Label& kind = *tab->FindDescendant("badgeLabel0")->GetComponent<Engine::Label>();
            const Engine::Rect dot = ScreenRect(*tab->FindDescendant("badge")->GetComponent<Engine::Frame>());
            const Engine::Rect kindText = *TextRect(kind);
            const Handle<Common::UI_Tag_Cell> cell = tab->GetComponent<Common::UI_Tag_Cell>();
            for (const auto& [look, button] :
                 {std::pair("unchosen", cell->m_Unselected), {"chosen", cell->m_Selected}}) {
                const Engine::Rect rect = ScreenRect(*button->GetComponent<Engine::Frame>());
                EXPECT_TRUE(IsWithinTheRoundedEnds(dot, rect)) << tab->Name() << "'s dot, " << look;
                EXPECT_TRUE(IsWithinTheRoundedEnds(kindText, rect)) << kind.PlainText() << ", " << look;
            }
            for (const char* name : {"name0", "name1"}) {
                const Engine::Label& label = *tab->FindDescendant(name)->GetComponent<Engine::Label>();
                if (!label.GetNode().IsActiveInWorld()) continue;
                EXPECT_FALSE(TextRect(label)->Overlaps(kindText)) << label.PlainText();
                EXPECT_FALSE(TextRect(label)->Overlaps(dot)) << label.PlainText();
            }
        }
        EXPECT_EQ(tabs, 4);
        Shot(language == Language::English ? "en" : "zh");
    }
}

TEST_F(Journey, Activities) {
    LogIn();
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eKeeprecharge));

    // The main screen's icon opens the hub, which lists the open activities of its kinds, one a frame.
    TapText("Activities", "ui_main");
    WaitFor("ui_activity_hub");
    WaitUntil([] { return Centre() && Centre()->IsInit(); });
    EXPECT_THAT(Centre()->ListedTypes(), testing::Contains(EActivityType::eKeeprecharge));
    EXPECT_EQ(Centre()->FrontFlag(), UIFlag::ui_activity_continuous_recharge) << "the first tab opens";
    WaitFor("ui_activity_continuous_recharge");
    WaitFor("ui_activity_continuous_recharge/characterCtrl");  // the couple, a few frames after its window
    StepSeconds(1);
    int dots = 0;
    ExpectDotsOnTheirTabsCorners(dots);
    EXPECT_GE(dots, 1) << "today's sign-in is due";
    Shot("hub");

    // The notice tab moves the activity's window aside, and the first tab brings it back.
    Tap("ui_activity_hub/tab2");
    StepSeconds(0.5);
    EXPECT_EQ(UIManager::GetUIWnd(UIFlag::ui_activity_continuous_recharge)->GetNode().LocalPosition().x, 4000.f);
    Shot("notices");
    // A notice is read: the text notice first, then a picture notice whose picture opens its web page.
    WaitUntil([] { return Shows("Three new songs are on stage this week. Try their beats on the dance floor!"); });
    EXPECT_TRUE(Shows("Clubs Are Recruiting"));
    TapText("Clubs Are Recruiting", "ui_activity_hub/NoticCenterGroup");
    WaitFor("ui_activity_hub/NoticCenterGroup/mPicArea/mPicture");
    StepSeconds(0.5);
    Shot("picture notice");
    Tap("ui_activity_hub/NoticCenterGroup/mPicArea/mPicture");
    EXPECT_THAT(environment.Machine().openedLinks, testing::Contains("https://glimmerly.example/clubs"));
    EXPECT_EQ(sandbox.Received<Network::GameMsg_C2S_ActivityNotice_Get>().size(), 1u) << "asked once";
    Tap("ui_activity_hub/tab0");
    StepSeconds(0.5);
    EXPECT_EQ(UIManager::GetUIWnd(UIFlag::ui_activity_continuous_recharge)->GetNode().LocalPosition().x,
              UI::ActivityCenterGroupCtr::kFrontPos.x);
    // A page in the hub shows only its body: the hub's title bar and back arrow stand for its own.
    EXPECT_FALSE(IsShown("ui_activity_continuous_recharge/header"));
    EXPECT_FALSE(IsShown("ui_activity_continuous_recharge/background"));

    // Closing the hub closes the windows it opened.
    Tap("ui_activity_hub/mCloseBtn");
    StepSeconds(0.5);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_activity_continuous_recharge));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_activity_hub));

    // The seven-day event, from its icon: the first login day's reward waits.
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eSevendays));
    TapText("First Week", "ui_main");
    WaitFor("ui_activity_sevenday");
    StepSeconds(1);
    // The time online and its targets read in whole minutes.
    EXPECT_TRUE(Shows("15min", "ui_activity_sevenday"));
    Shot("sevenDayRewards");
    Tap("ui_activity_sevenday/slot0/1/mReceiveBtn");
    WaitFor("ui_item_reward");
    EXPECT_EQ(Client::SevenDaysView::GetInfo(1)->State(), Client::ActivitySevenDaysState::HasGot);
    Tap("ui_item_reward/btnOk");
    StepSeconds(0.5);
    Shot("sevenDayTaken");

    Tap("ui_activity_sevenday/tab1");
    StepSeconds(1);
    EXPECT_TRUE(Clients().CTask().GetTaskInfoById(601)) << "the first day's tasks are the player's";
    EXPECT_TRUE(IsShown("ui_activity_sevenday/mTaskCellRoot/601"));
    Shot("sevenDayTargets");
    Tap("ui_activity_sevenday/tab2");
    StepSeconds(1);
    Shot("sevenDayExchange");
    Tap("ui_activity_sevenday/btnClose");
    WaitForGone("ui_activity_sevenday");

    // A dance reaches the first day's first target.
    DanceFloor floor(*this);
    floor.Enter(DanceFloor::Mode::Track, DanceFloor::kNeonHeart, DanceFloor::Difficulty::Easy);
    floor.WaitForResult();
    TapText("Continue");
    floor.WaitForRoom();
    WaitUntil([] { return TaskState(kFirstDance) == Common::ETaskState::ETaskState_Completed; });
    Tap("ui_room_wait/btnClose");
    TapText("OK");
    WaitForScene(SceneType::Main);
    WaitFor("ui_choose_room");
    Tap("ui_choose_room/btnBack");
    WaitForGone("ui_choose_room");

    // Its reward brings the stars of the first stamp, and the coins of the first offer.
    TapText("First Week", "ui_main");
    WaitFor("ui_activity_sevenday");
    Tap("ui_activity_sevenday/tab1");
    Tap("ui_activity_sevenday/" + std::to_string(kFirstDance) + "/btnReceive");
    WaitFor("ui_item_reward");
    Tap("ui_item_reward/btnOk");
    WaitUntil([] { return Stamp(1) == Client::StampType::NoReceived; });
    StepSeconds(0.5);
    Shot("sevenDayTargetReached");
    Tap("ui_activity_sevenday/mStampRoot/1/BgBtn");
    WaitFor("ui_item_reward");
    Tap("ui_item_reward/btnOk");
    WaitUntil([] { return Stamp(1) == Client::StampType::HasReceived; });
    EXPECT_EQ(Stamp(2), Client::StampType::NoEnough);

    // The coins buy the first offer, once the player has confirmed.
    Tap("ui_activity_sevenday/tab2");
    StepSeconds(1);
    Tap("ui_activity_sevenday/1/mBtnExchange");
    TapText("OK");
    WaitFor("ui_item_reward");
    EXPECT_EQ(Client::SevenDaysView::ExchangeInfo(1)->LeftCount(), 2u);
    Tap("ui_item_reward/btnOk");
    StepSeconds(0.5);
    Shot("sevenDayExchanged");
    Tap("ui_activity_sevenday/1/mBtnExchange");
    WaitForText("Not enough to exchange");
}

// Each tab of the hub shows its activity's window in the hub's room: the list holds no activity whose window opens
// elsewhere, which would leave the room empty. The tabs below the list's edge are brought up by moving it to its end.
TEST_F(Journey, EveryTabOfTheActivityHubShowsItsActivity) {
    LogIn();
    TapText("Activities", "ui_main");
    WaitFor("ui_activity_hub");
    WaitUntil([] { return Centre() && Centre()->IsInit(); });
    const std::vector<EActivityType> listed = Centre()->ListedTypes();
    ASSERT_FALSE(listed.empty());
    // The hub opens on the first.
    WaitUntil([] { return IsReallyShown(Centre()->FrontFlag()); });
    for (const EActivityType type : std::vector(listed.begin() + 1, listed.end())) {
        SCOPED_TRACE(Engine::EnumName(type));
        const std::string within = fmt::format("/{}/", Engine::EnumName(type));
        const auto isInReach = [&within] {
            return std::ranges::any_of(Touchables(), [&within](const Engine::Handle<Engine::Node>& node) {
                return node->Path().find(within) != std::string::npos;
            });
        };
        StepSeconds(kHubComesToRest);
        if (!isInReach()) {
            Find("ui_activity_hub/mScrollView").GetComponent<Engine::ScrollView>()->SetProgress(1);
            StepSeconds(kHubComesToRest);
        }
        Tap(fmt::format("ui_activity_hub/{}", Engine::EnumName(type)));
        const UIFlag shown = Centre()->FrontFlag();
        WaitUntil([shown] { return IsReallyShown(shown); });
    }
}

// Windows that count their time down on the activities' one-second beat show the time left as they open, not a
// blank label until the first beat.
TEST_F(Journey, ActivityCountDownsShowTheTimeLeftAtOnce) {
    LogIn();
    const struct {
        UIFlag window;
        const char* label;
    } kCountDowns[] = {{UIFlag::ui_activity_singer_party, "mLabelCountDown"},
                       {UIFlag::ui_activity_continuous_checkIn, "mCountDown"},
                       {UIFlag::ui_bp, "labLeftTime"},
                       {UIFlag::ui_login_gift, "mCountDown"}};
    for (const auto& [window, label] : kCountDowns) {
        SCOPED_TRACE(EnumName(window));
        UIManager::ShowUISync(window);
        WaitFor(EnumName(window));
        EXPECT_THAT(Text(fmt::format("{}/{}", EnumName(window), label)),
                    testing::AllOf(testing::MatchesRegex(".*[0-9][0-9]:[0-9][0-9].*"),
                                   testing::Not(testing::HasSubstr("00:00:00"))));
        UIManager::HideUIWnd(window);
        WaitForGone(EnumName(window));
    }
}

}  // namespace
}  // namespace Modules
