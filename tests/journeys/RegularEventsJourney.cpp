// The regular events as a player goes through them: the login gift from its icon, the questionnaire it leads to,
// answered on the survey service's page, a compensation gift, the daily sign-in, a missed day of the sign-in streak
// made up, and an invitation code entered by a new player for a friend, who then takes the reward.
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventMessages.h"
#include "features/function/ClientFunctionTips.h"
#include "features/room/ClientRoom.h"
#include "platform/HttpTransfer.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Company.h"
#include "sandbox/vip/Vip.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Reach.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;
using UI::UIFlag;
using UI::UIManager;

constexpr uint32_t kHalfAnHour = 1800;

/// A role made half an hour ago: its login gift waits no longer, and the questionnaires that wait for its first hour
/// are not offered yet.
void MadeHalfAnHourAgo(Sandbox::Game& game, Sandbox::Role& role) {
    role.Section<Sandbox::Profile>().createTime = game.NowSeconds() - kHalfAnHour;
    role.Section<Sandbox::Profile>().level = 12;
}

uint32_t Gems() {
    return Clients().CPlayer().RoleInfo()->GemCount;
}

// A newcomer's login gift tells the wait, and offers no take button until it is over.
TEST_F(Journey, LoginGiftTellsTheWait) {
    LogIn();
    TapText("Login Gift", "ui_main");
    WaitFor("ui_login_gift/mCountDown");
    StepSeconds(1);
    EXPECT_TRUE(Shows("Ready in", "ui_login_gift"));
    EXPECT_NE(Text("ui_login_gift/mCountDown"), "00:00:00");
    EXPECT_FALSE(IsShown("ui_login_gift/mBtnTake"));
}

TEST_F(Journey, RegularEvents) {
    LogIn(MadeHalfAnHourAgo);
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eNewPlayerLoginGift));

    // The login gift's icon opens its window, whose gift can be taken at once.
    TapText("Login Gift", "ui_main");
    WaitFor("ui_login_gift/mBtnTake");
    StepSeconds(1);
    EXPECT_FALSE(Shows("Ready in", "ui_login_gift"));
    EXPECT_FALSE(IsShown("ui_login_gift/mCountDown"));
    Shot("login gift");
    Tap("ui_login_gift/mBtnTake");
    WaitFor("ui_item_reward");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_GetLoginGiftReward>().size(), 1u);
    EXPECT_NE(Clients().CActivity().LoginGiftData.m_nGetTime, 0u);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_EQ(Text("ui_login_gift/mBtnTakeLabel"), "Claimed");
    Tap("ui_login_gift/btnClose");
    WaitForGone("ui_login_gift");
    EXPECT_FALSE(IsShown(HudIcon(Common::HUDIconEnum::hud_login_gift))) << "a gift taken leaves the main screen";

    // Taking the gift offers the questionnaire about the first days when the capital is next free for tips, as after a
    // dance; it opens on the survey service.
    Clients().CFuncTip().CheckShow();
    WaitForText("You have a new questionnaire to fill in");
    Tap("ui_message_box/BtnOK");
    WaitUntil([&] { return !environment.Machine().openedLinks.empty(); });
    const std::string page = environment.Machine().openedLinks.back();
    EXPECT_THAT(page, testing::HasSubstr("/survey?id=1&sojumpparm="));
    {
        // The player answers in the browser.
        Platform::HttpTransfer questions({.url = page});
        WaitInRealTime([&] { return questions.IsDone(); });
        EXPECT_THAT(std::string(questions.TakeResponse().Text()), testing::HasSubstr("<form"));
        const std::string parameter = page.substr(page.find("sojumpparm=") + 11);
        Platform::HttpTransfer answers(
            {.url = page.substr(0, page.find('?')),
             .form = {{"id", std::string("1")}, {"sojumpparm", parameter}, {"answer", std::string("5")}}});
        WaitInRealTime([&] { return answers.IsDone(); });
        EXPECT_THAT(std::string(answers.TakeResponse().Text()), testing::HasSubstr("Thank you"));
    }
    WaitUntil([] { return !Clients().CFuncTip().GetShowList().contains(1); });
    Tap("ui_service_webview/btnClose");

    // The welfare icon shows the compensation, which is taken once.
    const uint32_t gems = Gems();
    TapText("Gifts", "ui_main");
    WaitFor("ui_activity_compensate/mBtnTake");
    StepSeconds(0.5);
    Shot("compensation");
    Tap("ui_activity_compensate/mBtnTake");
    WaitFor("ui_item_reward");
    WaitUntil([&] { return Gems() == gems + 100; });
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_EQ(Text("ui_activity_compensate/mBtnTakeLabel"), "Taken");
    Tap("ui_activity_compensate/mBtnTake");
    WaitForText("You have already taken this reward");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_GetActivityCompensateReward>().size(), 1u) << "taken once";
    Tap("ui_activity_compensate/btnClose");
    WaitForGone("ui_activity_compensate");

    // The daily sign-in, a tab of the activity hub, takes day 1 and nothing more today.
    TapText("Activities", "ui_main");
    WaitFor("ui_activity_hub");
    TapText("Daily Sign-in", "ui_activity_hub");
    WaitFor("ui_activity_daily_signin/mDailyCellRootList/slot0/cell/mBtnReceive");
    StepSeconds(0.5);
    Shot("daily sign-in");
    Tap("ui_activity_daily_signin/mDailyCellRootList/slot0/cell/mBtnReceive");
    WaitFor("ui_item_reward");
    EXPECT_EQ(Clients().CActivity().ActivityDailySignInData.m_nSignInDays, 1);
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(IsShown("ui_activity_daily_signin/mDailyCellRootList/slot0/cell/mTakenTag"));
    EXPECT_FALSE(IsShown("ui_activity_daily_signin/mDailyCellRootList/slot1/cell/mBtnReceive")) << "one day a day";
    Shot("daily sign-in taken");
    Tap("ui_activity_hub/mCloseBtn");
    WaitForGone("ui_activity_daily_signin");

    // The sign-in streak began two days ago: day 3 is today's, and day 1, missed, is made up for 10 gems. Its window
    // is the celebration page's to open, so it opens here by its flag.
    UIManager::ShowUISync(UIFlag::ui_activity_continuous_checkIn);
    WaitFor("ui_activity_continuous_checkIn/mGrid/1/mBtnReSign");
    StepSeconds(0.5);
    Shot("sign-in streak");
    const uint32_t before = Gems();
    Tap("ui_activity_continuous_checkIn/mGrid/1/mBtnReSign");
    WaitForText("Pay 10 × Gems to make this day up?");
    Tap("ui_message_box/BtnOK");
    WaitFor("ui_item_reward");
    WaitUntil([&] { return Gems() == before - 10; });
    EXPECT_THAT(Clients().CActivity().ActivityKeepSignInData.m_setReSignInDays, testing::ElementsAre(1));
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    Shot("made up");
}

/// Stella has reached the inviting level; Orion is new.
void InviterAndNewcomer(Sandbox::Game&, Sandbox::Role& role) {
    role.Section<Sandbox::Profile>().level = role.name == Duet::kFirstName ? 20 : 6;
}

// A questionnaire put off at its prompt waits on the main screen, in the strip beside the tasks, also after the next
// login, and opens from there.
TEST_F(Journey, AQuestionnairePutOffWaitsOnTheMainScreen) {
    LogIn(MadeHalfAnHourAgo);
    EXPECT_FALSE(IsShown("ui_main/SurveyPanel"));
    TapText("Login Gift", "ui_main");
    Tap("ui_login_gift/mBtnTake");
    Tap("ui_item_reward/btnOk");
    Tap("ui_login_gift/btnClose");
    WaitForGone("ui_login_gift");

    // As at the capital's next load.
    Clients().CFuncTip().CheckShow();
    WaitForText("You have a new questionnaire to fill in");
    Tap("ui_message_box/BtnCancel");
    WaitFor("ui_main/SurveyPanel/0");
    EXPECT_FALSE(IsShown("ui_main/SurveyPanel/1"));
    Shot("strip");

    LogIn();
    Tap("ui_main/SurveyPanel/0");
    WaitFor("ui_service_webview");
    ASSERT_FALSE(environment.Machine().openedLinks.empty());
    EXPECT_THAT(environment.Machine().openedLinks.back(), testing::HasSubstr("/survey?id=1&sojumpparm="));
    EXPECT_FALSE(IsShown("ui_message_box")) << "offered again, but not asked about again";
    Tap("ui_service_webview/btnClose");
    WaitForGone("ui_service_webview");
}

/// The captions of the main screen's questionnaire buttons from the left, each under its icon, clear of it and of the
/// caption of the tasks above, on the strip's backing.
std::vector<std::string> SurveyCaptions(Player& player) {
    const Engine::Rect backing = ScreenRect(*player.Find("ui_main/SurveyPanel/BG").GetComponent<Engine::Frame>());
    std::optional<Engine::Rect> tasks;
    for (const Engine::Label* label : ShownLabels("ui_main/tasks")) {
        if (label->PlainText() == Localize("任务")) tasks = TextRect(*label);
    }
    EXPECT_TRUE(tasks);
    std::vector<std::pair<float, std::string>> captions;
    for (Engine::Node* button : FindNodes("ui_main/SurveyPanel/grid")) {
        for (Engine::Node* unit : button->Children()) {
            if (!unit->IsActiveInWorld()) continue;
            const Engine::Label& caption = *unit->FindDescendant("caption")->GetComponent<Engine::Label>();
            const std::optional<Engine::Rect> text = TextRect(caption);
            EXPECT_TRUE(text) << unit->Name();
            if (!text) continue;
            const Engine::Rect icon = ScreenRect(*unit->FindDescendant("icon")->GetComponent<Engine::Frame>());
            EXPECT_LE(text->y + text->height, icon.y) << caption.PlainText() << " stands under its icon";
            EXPECT_NEAR(text->Center().x, icon.Center().x, 2) << caption.PlainText();
            EXPECT_TRUE(backing.Contains(text->Min()) && backing.Contains(icon.Max())) << caption.PlainText();
            if (tasks) EXPECT_FALSE(backing.Overlaps(*tasks)) << "the tasks' caption";
            captions.emplace_back(text->x, caption.PlainText());
        }
    }
    std::ranges::sort(captions);
    std::vector<std::string> texts;
    for (auto& [x, text] : captions) texts.push_back(std::move(text));
    return texts;
}

// Each questionnaire offered is asked about once, one at a capital's load: a role that has bought gems and finished
// the guide is asked about its purchase first, then about the guide, and then about neither again.
TEST_F(Journey, EachQuestionnaireIsAskedAboutOnce) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        role.Section<Sandbox::Profile>().createTime = game.NowSeconds() - 4 * kHalfAnHour;
        Sandbox::DeliverPurchase(game, role, 1001, "an order of its first hour");
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::PetsOf(game, role).ticketEnd = game.NowSeconds() + 3600;
    });
    const auto answerAndGoRound = [&](std::string_view page) {
        WaitForText("You have a new questionnaire to fill in");
        Tap("ui_message_box/BtnOK");
        WaitFor("ui_service_webview");
        EXPECT_THAT(environment.Machine().openedLinks.back(), testing::HasSubstr(page));
        Tap("ui_service_webview/btnClose");
        WaitForGone("ui_service_webview");
        // Back to the capital from elsewhere.
        Clients().CRoom().SendMsgQuickEnterRoom(Common::ERoomType::ERoomType_Pet);
        WaitForScene(Common::SceneType::ElfCity);
        Clients().CRoom().SendMsgQuickEnterRoom(Common::ERoomType::ERoomType_MainScene);
        WaitForScene(Common::SceneType::Main);
        WaitFor("ui_main");
        StepSeconds(2);
    };
    // Both wait on the main screen from the start, each numbered, so that the second notice reads as another one.
    WaitForText("You have a new questionnaire to fill in");
    EXPECT_EQ(SurveyCaptions(*this), (std::vector<std::string>{"Survey 1", "Survey 2"}));
    answerAndGoRound("/survey?id=2&");
    answerAndGoRound("/survey?id=4&");
    EXPECT_FALSE(Shows("You have a new questionnaire to fill in"));
    EXPECT_EQ(Clients().CFuncTip().GetShowList().size(), 2u) << "both still wait on the main screen";
    EXPECT_EQ(SurveyCaptions(*this), (std::vector<std::string>{"Survey 1", "Survey 2"}));
    Shot("twoSurveys");

    // They wait after the next login too, numbered alike in Chinese.
    ChooseLanguage(Language::Chinese);
    LogIn();
    WaitUntil([] { return Clients().CFuncTip().GetShowList().size() == 2; });
    StepSeconds(1);
    EXPECT_EQ(SurveyCaptions(*this), (std::vector<std::string>{"问卷1", "问卷2"}));
    Shot("twoSurveysZh");
}

TEST_F(Journey, FriendsTogether) {
    Duet duet(*this, InviterAndNewcomer);
    const uint32_t partner = duet.PartnerId();

    // Orion enters Stella's code: first a wrong one, which is not sent, then hers.
    duet.Second([&] {
        UIManager::ShowUISync(UIFlag::ui_activity_friend_toghter);
        WaitFor("ui_activity_friend_toghter/mEnterArea");
        Type("ui_activity_friend_toghter/mInput", "99999999999");
        Tap("ui_activity_friend_toghter/btnConfirm");
        WaitForText("Please enter a valid invite code");
        Type("ui_activity_friend_toghter/mInput", std::to_string(partner));
        Tap("ui_activity_friend_toghter/btnConfirm");
        WaitFor("ui_activity_friend_toghter/mBindArea");
        EXPECT_THAT(Text("ui_activity_friend_toghter/mBindArea/mBindText"),
                    testing::HasSubstr(std::to_string(partner)));
        Shot("code entered");
    });

    // Stella's first step is reached, and she takes its reward.
    duet.First([&] {
        WaitUntil([] { return Clients().CActivity().ActivityInviteFriendData.ProcessNum == 1; });
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_InviteFriend_WriteCode>().size(), 1u) << "the wrong code was not sent";
        UIManager::ShowUISync(UIFlag::ui_activity_friend_toghter);
        WaitFor("ui_activity_friend_toghter/mInviteArea");
        EXPECT_EQ(Text("ui_activity_friend_toghter/mInviteArea/mOwnCode"),
                  std::to_string(Clients().CPlayer().RoleInfo()->RoleID));
        WaitFor("ui_activity_friend_toghter/mCells/cell0/mCanTake");
        Shot("reward due");
        Tap("ui_activity_friend_toghter/mCells/cell0/mCanTake/mBtnTake");
        WaitFor("ui_item_reward");
        EXPECT_EQ(Clients().CActivity().ActivityInviteFriendData.GotRewardNum, 1);
        Tap("ui_item_reward/btnOk");
        WaitForGone("ui_item_reward");
        EXPECT_TRUE(IsShown("ui_activity_friend_toghter/mCells/cell0/mTaken"));
    });
}

}  // namespace
}  // namespace Modules
