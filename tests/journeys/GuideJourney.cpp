// The new player's guide: a role made here is led by touches through every guide of the sample content, and the
// overlay lets only the highlighted control be touched.
#include "commons/guide/GuideState.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerGuide.h"
#include "commons/player/PlayerMessages.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/DanceRound.h"
#include "core/settings/SettingManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "features/function/ClientFunctionTips.h"
#include "features/guide/ui/UI_GuidDiscriptionWnd.h"
#include "features/guide/ui/UI_GuidWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomMessages.h"
#include "sandbox/guide/Guide.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Guide.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/widgets/NavControl.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using Network::GameMsg_C2S_ChangeRoomRoleState;
using Network::GameMsg_C2S_SkipGuide;
using Network::GameMsg_C2S_SyncGuideInfo;
using Network::GameMsg_S2C_SyncGuideInfoRes;
using testing::ElementsAre;

// The overlay over the main screen's mall icon, as a free guide would show it, so that the role's guide stays done.
const Exhibit kOverlay(UIFlag::ui_guid, [](Player& player) {
    UIManager::ShowUISync(UIFlag::ui_main);
    GuideState& state = GuideState::Instance();
    state.SetMainGuidNavQueue(kFirstStrongStep);
    state.MoveNext();
    state.MoveNext();
    state.IsOnCurFreeStep = true;
    UI_GuidWnd::CreatUI();
    player.WaitUntil([] { return IsShown("ui_guid/mDisArea"); });
});
const Exhibit kPages(UIFlag::ui_guid_discription, [](Player&) {
    UI_GuidDiscriptionWnd::CreateUI({}, "欢迎来到星光城！这里的每个人都爱跳舞。|先去商城挑一件喜欢的衣服吧。", {});
});

/// The waiting room's own guide, which offers the first dance.
constexpr uint16_t kWaitingRoomGuide = 1006;

void Newcomer(Sandbox::Game&, Sandbox::Role& role) {
    Sandbox::BeginGuide(role);
}

/// The copy of the control in the hole, once the hole is open.
Engine::Node& Highlight(Journey& journey) {
    const auto copy = []() -> Engine::Node* {
        const std::vector<Engine::Node*> roots = FindNodes("ui_guid/mTempRoot");
        if (roots.empty() || roots.front()->ChildCount() == 0 || !IsShown("ui_guid/mDisArea")) return nullptr;
        return &roots.front()->Child(0);
    };
    journey.WaitUntil([&] { return copy() != nullptr; });
    return *copy();
}

std::vector<uint16_t> Reported(Journey& journey) {
    std::vector<uint16_t> ids;
    for (const auto& report : journey.sandbox.Received<GameMsg_C2S_SyncGuideInfo>()) ids.push_back(report.m_nID);
    return ids;
}

/// The guide points at the mall's way back, after the try-on.
bool OnTheWayBack() {
    return GuideState::Instance().CurStepInfo->ClickID == "btnBack";
}

/// The pointing effect, which the overlay makes when it shows and lights for the steps that point. It has no widget:
/// lit is active in the overlay's drawn tree.
bool PointerShows() {
    const std::vector<Engine::Node*> holders = FindNodes("ui_guid/mEffectCtrl");
    return !holders.empty() && holders.front()->ChildCount() != 0 && holders.front()->Child(0).IsActiveInWorld();
}

/// Turns the pages of the description that shows.
void ReadPages(Journey& journey, int pages) {
    for (int page = 0; page < pages; ++page) {
        journey.WaitFor("ui_guid_discription/mNextTips");
        journey.Tap("ui_guid_discription/mNextTips");
    }
    journey.WaitForGone("ui_guid_discription");
}

/// Takes the first dance that the waiting room's guide offers, through its page and the tutorial's, to the count-down.
void TakeTheFirstDance(Journey& journey) {
    ReadPages(journey, 1);
    journey.Tap("ui_first_guid_dance/EnterDanceGuid");
    journey.Tap("ui_vos_guide/dialogRoot");
    for (int page = 0; page < 2; ++page) journey.Tap("ui_vos_guide/helpRoot/rightArrow/btnTurnRight");
    journey.TapText("Let's dance");
    journey.WaitForText("Now let us try it!");
    journey.Tap("ui_vos_guide/dialogRoot");
}

TEST_F(Journey, FirstLoginGuide) {
    LogIn(Newcomer);
    WaitFor("ui_guid_discription");
    EXPECT_EQ(GuideState::Instance().CurStepInfo->ID, 702u) << "the first step of the first guide is passed over";
    Shot("welcome");
    ReadPages(*this, 2);

    Engine::Node& mallIcon = Highlight(*this);
    // The icon lies on the right: the hint stands on its left, and the pointing effect is mirrored.
    EXPECT_LT(ScreenCenter(Find("ui_guid/mDisArea")).x, ScreenCenter(mallIcon).x);
    EXPECT_EQ(Find("ui_guid/mEffectCtrl").LocalScale().x, -1);
    EXPECT_LT(
        glm::distance(ScreenCenter(mallIcon), ScreenCenter(NavControl::getNavControl("hud_menu_store")->GetNode())), 1)
        << "the copy lies on the icon";
    Shot("mall icon");
    // Outside the hole nothing reacts: not the bag's icon, which lies beside it.
    Tap("ui_guid/mSkip");
    WaitForText("Skip the guide?");
    TapText("Cancel");
    Engine::Node& again = Highlight(*this);
    (void)mallIcon;
    TapAt(ScreenCenter(NavControl::getNavControl("hud_menu_bag")->GetNode()));
    StepSeconds(1);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_bag));
    Tap(again);
    WaitFor("ui_mall");

    // The copy of the first goods cell shows what the cell shows: its name draws over its card, not under it.
    Engine::Node& cell = Highlight(*this);
    Shot("goods cell");
    const Engine::Handle<Engine::Node> name = cell.Find("labName");
    ASSERT_TRUE(name);
    EXPECT_GT(name->GetComponent<Engine::Label>()->DrawOrder(), cell.GetComponent<Engine::Sprite>()->DrawOrder());
    Tap(cell);
    WaitUntil(OnTheWayBack);
    Shot("try on");

    // The way back hides the skip button. Should the mall close under it, the step waits for its button, and after a
    // while offers the way out all the same.
    UIManager::HideUIWnd(UIFlag::ui_mall);
    StepSeconds(2);
    EXPECT_FALSE(IsShown("ui_guid/mSkip"));
    StepSeconds(7);
    EXPECT_TRUE(IsShown("ui_guid/mSkip"));
    UIManager::ShowUISync(UIFlag::ui_mall);

    Tap(Highlight(*this));
    WaitForGone("ui_mall");
    // The way back ends the mall's guide, and the next one begins on the main screen.
    WaitUntil([this] { return Reported(*this) == std::vector<uint16_t>{7}; });
    Tap(Highlight(*this));
    WaitFor("ui_choose_room");
    ReadPages(*this, 1);
    WaitUntil([] { return Clients().CPlayer().Guide().FinishStrongGuide; });
    EXPECT_THAT(Reported(*this), ElementsAre(7, 8));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_guid));
    Shot("done");

    // The waiting room's free guide offers the first dance, which she declines.
    Tap("ui_choose_room/btnCreateRoom");
    Tap("ui_create_room/btnCreateRoom");
    WaitFor("ui_guid_discription");
    EXPECT_EQ(GuideState::Instance().CurMainGuideID, 1006u);
    ReadPages(*this, 1);
    WaitFor("ui_first_guid_dance");
    Shot("first dance");
    Tap("ui_first_guid_dance/CloseDanceGuid");
    WaitUntil([this] { return Reported(*this).size() == 3; });
    EXPECT_EQ(Reported(*this).back(), 1006);
    WaitUntil([] { return Clients().CPlayer().Guide().AllGuideInfo.HasPassed(1006); });

    // After a restart nothing of the guide comes back, in the capital or in a room.
    Quit();
    LogIn();
    StepSeconds(3);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_guid));
    Tap(NavControl::getNavControl("hud_menu_room")->GetNode());
    Tap("ui_choose_room/btnCreateRoom");
    Tap("ui_create_room/btnCreateRoom");
    WaitFor("ui_room_wait");
    StepSeconds(2);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_guid) ||
                 UIManager::ContainsShowing(UIFlag::ui_guid_discription));
    EXPECT_EQ(Reported(*this).size(), 3u);
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_SkipGuide>().empty());
}

// The skip button stands clear of what the screen beneath says, and of the control that the step points at, at each
// step that offers it: the main screen's mall and dance icons and the mall's first goods, in either language.
TEST_F(Journey, GuideSkipCoversNothingOfTheScreenBeneath) {
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        ChooseLanguage(language);
        LogIn(Newcomer, language == Language::English ? "Vega" : "Lyra");
        ReadPages(*this, 2);
        const auto expectClear = [this](std::string_view screen, const Engine::Node& target) {
            const Engine::Rect skip = ScreenRect(*Find("ui_guid/mSkip").GetComponent<Engine::Frame>());
            EXPECT_FALSE(skip.Overlaps(ScreenRect(*target.GetComponent<Engine::Frame>()))) << "over the step's control";
            for (const Engine::Label* label : ShownLabels(screen)) {
                const std::optional<Engine::Rect> text = TextRect(*label);
                EXPECT_FALSE(text && skip.Overlaps(*text)) << "over '" << label->PlainText() << "'";
            }
        };
        const auto shot = [&](const char* what) {
            Shot(fmt::format("{} {}", what, language == Language::English ? "en" : "zh"));
        };

        Engine::Node& mallIcon = Highlight(*this);
        ASSERT_TRUE(IsShown("ui_guid/mSkip"));
        expectClear("ui_main", mallIcon);
        shot("mall icon");
        Tap(mallIcon);
        WaitFor("ui_mall");

        Engine::Node& goods = Highlight(*this);
        ASSERT_TRUE(IsShown("ui_guid/mSkip"));
        expectClear("ui_mall", goods);
        shot("goods");
        Tap(goods);
        WaitUntil(OnTheWayBack);
        Tap(Highlight(*this));
        TapText(language == Language::English ? "OK" : "确定");
        WaitForGone("ui_mall");

        Engine::Node& danceIcon = Highlight(*this);
        ASSERT_TRUE(IsShown("ui_guid/mSkip"));
        expectClear("ui_main", danceIcon);
        shot("dance icon");
    }
}

// A role that has not been offered the first dance yet joins a room in the lobby whose dancers are all ready: the offer
// comes first, and no round starts under it.
TEST_F(Journey, TheFirstDanceIsOfferedBeforeTheOthersRound) {
    LogIn([](Sandbox::Game&, Sandbox::Role& role) {
        std::erase(role.Section<Sandbox::Profile>().guide.m_setWeakGuide, kWaitingRoomGuide);
    });
    ASSERT_TRUE(SettingManager::Instance().IsAutoDanceRoomReady());
    Tap(NavControl::getNavControl("hud_menu_room")->GetNode());
    TapText("001");
    WaitFor("ui_guid_discription");
    ReadPages(*this, 1);
    WaitFor("ui_first_guid_dance");
    StepSeconds(3);
    EXPECT_TRUE(UIManager::ContainsShowing(UIFlag::ui_first_guid_dance));
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_ChangeRoomRoleState>().empty()) << "she did not get ready on arrival";

    // Once she has declined, she gets ready herself, and the round starts after the host's fifteen seconds of rest.
    Tap("ui_first_guid_dance/CloseDanceGuid");
    Tap("ui_room_wait/btnReady");
    StepSeconds(13);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_dance)) << "she has a moment in the room first";
    WaitFor("ui_dance");
}

// The guided first dance is of no mode that a player chooses: its title card names its difficulty, with no empty pill
// where a round's mode would stand.
TEST_F(Journey, TheGuidedFirstDanceIsTitledWithoutAMode) {
    LogIn([](Sandbox::Game&, Sandbox::Role& role) {
        std::erase(role.Section<Sandbox::Profile>().guide.m_setWeakGuide, kWaitingRoomGuide);
    });
    Tap(NavControl::getNavControl("hud_menu_room")->GetNode());
    Tap("ui_choose_room/btnCreateRoom");
    Tap("ui_create_room/btnCreateRoom");
    WaitFor("ui_guid_discription");
    TakeTheFirstDance(*this);
    WaitUntil([] { return Shows("Easy", "ui_dance_info"); });
    EXPECT_FALSE(IsShown("ui_dance_info/lblMode"));
    // The difficulty stands under the middle of the title in the mode's place.
    EXPECT_NEAR(ScreenCenter(Find("ui_dance_info/lblDiff")).x, ScreenCenter(Find("ui_dance_info/lblName")).x, 1);
    Shot("title card");
}

// The first dance is offered in her own room, with another player in it. She dances it alone and comes back to that
// room, its host as before, where he has waited beside her all along.
TEST_F(Journey, TheGuidedFirstDanceFromHerOwnRoomEndsBackInIt) {
    // Longer than the tutorial's song.
    constexpr double kSongAtMost = 90;
    Duet duet(*this, [](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        if (role.name == Duet::kFirstName) {
            std::erase(role.Section<Sandbox::Profile>().guide.m_setWeakGuide, kWaitingRoomGuide);
        }
    });
    const auto seatedHost = [] {
        for (const auto& player : Clients().CRoom().CurrRoomData().AllPlayer()) {
            if (player->m_bHost) return player->m_strRoleName;
        }
        return std::string();
    };
    uint32_t room = 0;
    duet.First([&] {
        Tap(NavControl::getNavControl("hud_menu_room")->GetNode());
        Tap("ui_choose_room/btnCreateRoom");
        Tap("ui_create_room/btnCreateRoom");
        WaitFor("ui_guid_discription");
        room = Clients().CRoom().CurrRoomData().RoomNumb();
    });
    duet.Second([&] {
        Tap(NavControl::getNavControl("hud_menu_room")->GetNode());
        TapText("001");
        WaitFor("ui_room_wait");
        EXPECT_EQ(seatedHost(), Duet::kFirstName);
    });
    duet.First([&] {
        TakeTheFirstDance(*this);
        WaitUntil([] { return !IsInDance() && IsShown("ui_room_wait/btnStart"); }, kSongAtMost);
        EXPECT_EQ(Clients().CRoom().CurrRoomData().RoomNumb(), room);
        EXPECT_EQ(seatedHost(), Duet::kFirstName);
        EXPECT_EQ(Text("seat1/lblName"), Duet::kSecondName);
        EXPECT_TRUE(sandbox.Received<Network::GameMsg_C2S_QuitRoom>().empty());
        StepSeconds(2);
        EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_guid_discription)) << "the first dance is not offered again";
        Shot("back in her room");
    });
    duet.Second([&] {
        StepSeconds(1);
        EXPECT_EQ(seatedHost(), Duet::kFirstName) << "he did not become the host";
        EXPECT_FALSE(IsShown("ui_room_wait/btnStart"));
        EXPECT_EQ(Clients().CRoom().CurrRoomData().AllPlayer().size(), 2u);
        Shot("his view");
    });
}

TEST_F(Journey, FirstLoginGuideSkipped) {
    LogIn(Newcomer, "Orion");
    ReadPages(*this, 2);
    Tap("ui_guid/mSkip");
    WaitForText("Skip the guide?");
    TapText("OK");
    // What the skipped guides bring shows, the gold of the mall's guide and of the dance rooms' as one tile.
    WaitFor("ui_item_reward/1/txIcon");
    StepSeconds(0.3);
    EXPECT_THAT(ShownTexts("ui_item_reward"), testing::IsSupersetOf({"x800", "x1"}));
    EXPECT_EQ(std::ranges::count(ShownTexts("ui_item_reward"), std::string("Gold")), 1);
    EXPECT_FALSE(IsShown("ui_item_reward/2"));
    Shot("skipped");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_SkipGuide>().size(), 1u);
    EXPECT_TRUE(Clients().CPlayer().Guide().FinishStrongGuide);
    // Skipped is finished, for the questionnaire that asks about the guide as well.
    EXPECT_THAT(Clients().CFuncTip().Checked, testing::Contains(Client::ClientFunctionTips::QuestType::NU));
    Tap("ui_item_reward/btnOk");

    // The skip ends the whole guide: the waiting room's own guide is passed with the main chain, and the room offers
    // no first dance, in this session nor after the next login.
    EXPECT_TRUE(Clients().CPlayer().Guide().AllGuideInfo.HasPassed(kWaitingRoomGuide));
    const auto entersAWaitingRoom = [this] {
        Tap(NavControl::getNavControl("hud_menu_room")->GetNode());
        Tap("ui_choose_room/btnCreateRoom");
        Tap("ui_create_room/btnCreateRoom");
        WaitFor("ui_room_wait");
        StepSeconds(2);
        for (const UIFlag guide : {UIFlag::ui_guid, UIFlag::ui_guid_discription, UIFlag::ui_first_guid_dance}) {
            EXPECT_FALSE(UIManager::ContainsShowing(guide)) << EnumName(guide);
        }
    };
    entersAWaitingRoom();
    Shot("waiting room");

    Quit();
    LogIn({}, "Orion");
    StepSeconds(3);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_guid));
    entersAWaitingRoom();
}

// A role whose guide is done: the overlay that hides lets go of the control it hooked, and an overlay opened on a step
// that the state still holds from a finished main guide closes without showing it.
TEST_F(Journey, GuideOverlayLetsGoWhenItCloses) {
    LogIn();
    GuideState& state = GuideState::Instance();
    state.SetMainGuidNavQueue(kFirstStrongStep);
    ASSERT_EQ(state.CurStepInfo->ID, 701u);
    UIManager::ShowUISync(UIFlag::ui_guid);
    StepSeconds(1);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_guid));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_guid_discription)) << "the held description stays shut";

    // The mall icon's step, as a free guide would hold it.
    state.MoveNext();
    state.MoveNext();
    ASSERT_EQ(state.CurStepInfo->ID, 703u);
    state.IsOnCurFreeStep = true;
    UI_GuidWnd::CreatUI();
    Highlight(*this);
    const auto icon = NavControl::getNavControl("hud_menu_store");
    ASSERT_TRUE(icon && icon->IsHooked());
    UIManager::HideUIWnd(UIFlag::ui_guid);
    EXPECT_FALSE(icon->IsHooked());
    Tap(icon->GetNode());
    WaitFor("ui_mall");
    EXPECT_EQ(state.CurStepInfo->ID, 703u) << "an ordinary click does not move the guide on";
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_guid));
}

// What the server refuses is not booked and can be reported again; each reply books its own report, and guide 1000
// belongs to the main chain for the replies as for the table.
TEST_F(Journey, GuideReportsBookedByTheirOwnReplies) {
    LogIn(Newcomer, "Vega");
    sandbox.ForgetReceived();
    sandbox.GetGame().Intercept<GameMsg_C2S_SyncGuideInfo>([](Sandbox::Session& session, const auto& request) {
        session.Send<GameMsg_S2C_SyncGuideInfoRes>(request.m_nID == kFirstStrongStep ? 7u : 0u);
    });
    Client::ClientPlayerGuide& guide = Clients().CPlayer().Guide();
    const auto report = [&guide](uint32_t id) {
        guide.SendGuideSyncGuideInfo(id, EGuideStepSignType::eEnding, ESkipGuideType::eNormal);
    };
    report(kFirstStrongStep);
    report(1001);
    WaitUntil([this] { return Reported(*this).size() == 2; });
    StepSeconds(1);
    EXPECT_EQ(guide.AllGuideInfo.m_nCurGuideID, 0) << "the refused main guide is not booked";
    EXPECT_FALSE(guide.HaveGuideRewardReceive || guide.FinishStrongGuide);
    EXPECT_TRUE(guide.AllGuideInfo.HasPassed(1001)) << "the free guide is booked by its own reply";

    report(1000);
    report(kFirstStrongStep);
    WaitUntil([this] { return Reported(*this).size() == 4; });
    StepSeconds(1);
    EXPECT_THAT(Reported(*this), ElementsAre(kFirstStrongStep, 1001, 1000, kFirstStrongStep));
    EXPECT_FALSE(guide.AllGuideInfo.HasPassed(1000));
    EXPECT_EQ(guide.AllGuideInfo.m_nCurGuideID, 1000) << "a main guide, booked by its reply and not the refused one's";
}

// A step whose control takes no click and hides the skip button offers that button all the same, once the hook fails.
TEST_F(Journey, GuideStepThatCannotBeHookedOffersTheSkip) {
    LogIn();
    Engine::Node& plain = Engine::Node::Create("unhookable", UIManager::GetUIWnd(UIFlag::ui_main)->GetNode());
    plain.AddComponent<Engine::Label>().SetSize({120, 40});
    plain.AddComponent<NavControl>();
    GuideState& state = GuideState::Instance();
    state.SetMainGuidNavQueue(kFirstStrongStep);
    for (int step = 0; step < 4; ++step) state.MoveNext();
    ASSERT_EQ(state.CurStepInfo->ClickID, "btnBack");
    ASSERT_EQ(state.MCurStepConfig->f_IsHideClose, 1u);
    state.CurStepInfo->ClickID = "unhookable";
    state.IsOnCurFreeStep = true;
    UI_GuidWnd::CreatUI();
    Step();
    EXPECT_FALSE(IsShown("ui_guid/mSkip"));
    // Well before the wait for a control that never turns up would offer it.
    WaitUntil([] { return IsShown("ui_guid/mSkip"); }, 3);
    EXPECT_TRUE(log.TakeError("onAddClickEvent Can't not find event listener:unhookable"));
}

// The mall's way back, taken with something tried on, asks whether to leave; after Cancel the mall stays, and the next
// step, on the main screen's dance button that the mall covers, waits until the mall has closed: it draws nothing over
// the mall, and a tap where the button would be stays in the mall.
TEST_F(Journey, GuideWaitsForTheMainScreenUntilTheMallHasClosed) {
    LogIn(Newcomer);
    ReadPages(*this, 2);
    Tap(Highlight(*this));
    WaitFor("ui_mall");
    Tap(Highlight(*this));
    WaitUntil(OnTheWayBack);
    Tap(Highlight(*this));
    WaitForText("Leave the mall? What you tried on will be taken off.");
    TapText("Cancel");
    StepSeconds(3);
    ASSERT_TRUE(UIManager::ContainsShowing(UIFlag::ui_mall));
    EXPECT_THAT(Reported(*this), ElementsAre(7)) << "the way back was taken";
    EXPECT_EQ(GuideState::Instance().CurStepInfo->ClickID, "hud_menu_room");
    EXPECT_FALSE(IsShown("ui_guid/mDisArea")) << "no hint over the mall";
    EXPECT_FALSE(IsShown("ui_guid/mTempRoot")) << "no copy of the dance button over the mall";
    TapAt(ScreenCenter(NavControl::getNavControl("hud_menu_room")->GetNode()));
    StepSeconds(1);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_choose_room));
    Shot("cancelled");

    Tap("ui_mall/btnBack");
    WaitForText("Leave the mall? What you tried on will be taken off.");
    TapText("OK");
    WaitForGone("ui_mall");
    Engine::Node& dance = Highlight(*this);
    EXPECT_LT(glm::distance(ScreenCenter(dance), ScreenCenter(NavControl::getNavControl("hud_menu_room")->GetNode())),
              1);
    Tap(dance);
    WaitFor("ui_choose_room");
}

// A client closed once the mall lies behind her starts again in the capital, where the guide goes on at the dance
// button: its pointer and its hint show, and a tap on it opens the dance rooms.
TEST_F(Journey, GuideResumesAfterARestartAtAStepOfTheCapital) {
    LogIn(Newcomer);
    ReadPages(*this, 2);
    Tap(Highlight(*this));
    WaitFor("ui_mall");
    Tap(Highlight(*this));
    WaitUntil(OnTheWayBack);
    Tap(Highlight(*this));
    TapText("OK");
    WaitForGone("ui_mall");
    (void)Highlight(*this);
    ASSERT_EQ(GuideState::Instance().CurStepInfo->ClickID, "hud_menu_room");
    WaitUntil([this] { return Reported(*this) == std::vector<uint16_t>{7}; });

    Quit();
    LogIn();
    Engine::Node& dance = Highlight(*this);
    EXPECT_EQ(GuideState::Instance().CurStepInfo->ClickID, "hud_menu_room");
    EXPECT_LT(glm::distance(ScreenCenter(dance), ScreenCenter(NavControl::getNavControl("hud_menu_room")->GetNode())),
              1);
    WaitForText("Tap here to find a dance room");
    EXPECT_TRUE(PointerShows());
    Shot("resumed");
    Tap(dance);
    WaitFor("ui_choose_room");
    ReadPages(*this, 1);
    WaitUntil([] { return Clients().CPlayer().Guide().FinishStrongGuide; });
    EXPECT_THAT(Reported(*this), ElementsAre(7, 8));
}

}  // namespace
