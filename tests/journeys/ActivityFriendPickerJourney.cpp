// The friend picker of the events' gifts: the player's friends less those left out, online ones first, and one friend
// ticked at a time, however the player taps.
#include <gmock/gmock.h>

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "features/activity/bingo/BingoView.h"
#include "features/activity/ui/UI_ActivityInviteFriendPopWnd.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendMessages.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/room/Company.h"
#include "sandbox/vip/Vip.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Testing {
namespace {

using namespace Modules;
using Common::BingoView;
using Common::SexType;
using UI::UI_ActivityInviteFriendPopWnd;
using UI::UIFlag;

constexpr const char* kWnd = "ui_activity_invite_friend_pop";
/// Enough for a VIP level or two.
constexpr uint32_t kLumisGrowth = 5000;

std::string Cell(int index) {
    return fmt::format("{}/0/friend{}", kWnd, index);
}

bool Ticked(int index) {
    return IsShown(Cell(index) + "/mToggleSign");
}

/// A few friends, told to the client as its friend list, so that the picker has cells to show.
const Exhibit kGiftPicker(UIFlag::ui_activity_invite_friend_pop, [](Player& player) {
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    player.sandbox.Run([self](Sandbox::Game& game) {
        Sandbox::Role& role = *game.GetStore().FindRole(self);
        for (const char* name : {"Coco", "Jules", "Ren"}) {
            if (Sandbox::Role* regular = game.GetStore().FindRoleNamed(name)) Sandbox::Befriend(game, role, *regular);
        }
        Sandbox::Befriend(game, role, Sandbox::SimulatedRoleNamed(game, "Wren", SexType::Girl));
        std::vector<Network::FriendInfoPtr> friends;
        for (const Sandbox::FriendLink& link : role.Section<Sandbox::Friends>().friends) {
            if (Sandbox::Role* other = game.GetStore().FindRole(link.roleId))
                friends.push_back(std::make_shared<Common::CFriendBaseInfo>(Sandbox::FriendInfoOf(game, *other, link)));
        }
        if (const auto session = game.SessionOf(self)) session->Send(Network::GameMsg_S2C_FriendList::Of(friends));
    });
    player.WaitUntil([] { return Clients().CFriend().FriendList.size() >= 4; });
    BingoView::RemoveSelect();
    UI_ActivityInviteFriendPopWnd::CreatUI(UIFlag::ui_activity_bingo, {});
});

}  // namespace

TEST_F(Journey, ActivityFriendPicker) {
    uint32_t excluded = 0;
    LogIn([&](Sandbox::Game& game, Sandbox::Role& role) {
        auto& company = game.State<Sandbox::Company>();
        company.isExpected = false;
        Sandbox::Befriend(game, role, Sandbox::SimulatedRoleNamed(game, "Wren", SexType::Girl));
        // A name may look like markup; the picker shows it as written.
        for (const char* name : {"Lumi", "Pax", "[FB2668]Ivo"})
            Sandbox::Befriend(game, role, company.AddStroller(name, SexType::Boy).GetSession().GetRole());
        game.GetStore().FindRoleNamed("Lumi")->Section<Sandbox::Vip>().growth = kLumisGrowth;
        excluded = company.AddStroller("Ivo2", SexType::Girl).GetSession().GetRole().id;
        Sandbox::Befriend(game, role, *game.GetStore().FindRole(excluded));
    });
    WaitUntil([] { return Clients().CFriend().FriendList.size() == 5; });
    const auto friends = Clients().CFriend().FriendList;
    ASSERT_FALSE(friends.front()->IsOnline()) << "the offline friend came first, so that the picker has to sort";

    BingoView::RemoveSelect();
    UI_ActivityInviteFriendPopWnd::CreatUI(UIFlag::ui_activity_bingo, {excluded});
    WaitFor(Cell(0) + "/mToggle");
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Give To", kWnd));
    EXPECT_TRUE(Shows("Lumi", Cell(0)));
    EXPECT_TRUE(Shows("Pax", Cell(1)));
    EXPECT_TRUE(Shows("[FB2668]Ivo", Cell(2)));
    EXPECT_TRUE(Shows("Wren", Cell(3)));
    EXPECT_TRUE(Shows("Offline", Cell(3)));
    ASSERT_GT(friends[1]->VipLevel(), 0) << "Lumi";
    EXPECT_TRUE(IsShown(Cell(0) + "/mVipLevel")) << "Lumi's VIP badge";
    EXPECT_FALSE(IsShown(Cell(1) + "/mVipLevel")) << "no badge without a VIP level";
    EXPECT_FALSE(IsShown(Cell(4))) << "the friend left out has no cell";
    EXPECT_EQ(Clients().CFriend().FriendList, friends) << "the friend system keeps its own order";

    // Confirming with nobody ticked keeps the picker open and says why.
    Tap(std::string(kWnd) + "/mInviteBtn");
    WaitForText("Choose whom to give it to");
    EXPECT_TRUE(IsShown(kWnd));

    // One friend at a time: ticking another moves the tick, and the offline friend cannot be ticked.
    Tap(Cell(0) + "/mToggle");
    Tap(Cell(1) + "/mToggle");
    EXPECT_FALSE(Ticked(0));
    EXPECT_TRUE(Ticked(1));
    EXPECT_EQ(BingoView::SelectFriendID(), friends[2]->RoleID());
    Tap(Cell(3) + "/mToggle");
    WaitForText("An offline player cannot be chosen");
    EXPECT_FALSE(Ticked(3));
    Tap(Cell(2) + "/mToggle");
    WaitForGone("ui_message_tips");
    Shot("ticked");
    EXPECT_THAT((std::vector<bool>{Ticked(0), Ticked(1), Ticked(2), Ticked(3)}),
                testing::ElementsAre(false, false, true, false));

    // Tapping the ticked friend again unticks it and clears the selection.
    Tap(Cell(2) + "/mToggle");
    EXPECT_FALSE(Ticked(2));
    EXPECT_EQ(BingoView::SelectFriendID(), 0u);

    // A new round of bingo closes the picker; opened again, it starts with nobody ticked.
    Tap(Cell(0) + "/mToggle");
    Events().FireNow(nullptr, Event::ActivityTurnRoundEventAgrs::Create(Common::EActivityType::eBingo));
    WaitForGone(kWnd);
    BingoView::RemoveSelect();
    UI_ActivityInviteFriendPopWnd::CreatUI(UIFlag::ui_activity_bingo, {});
    WaitFor(Cell(0) + "/mToggle");
    StepSeconds(0.3);
    EXPECT_FALSE(Ticked(0));
    EXPECT_TRUE(IsShown(Cell(4))) << "with nobody left out, five friends fill the row";
}

// A new round of an activity closes the shown windows of that type only: the recharge centre for the cumulative
// recharge, the picker for bingo or group buying.
TEST_F(Journey, ActivityTurnRoundClosesItsOwnWindows) {
    LogIn();
    const auto turn = [](Common::EActivityType type) {
        Events().FireNow(nullptr, Event::ActivityTurnRoundEventAgrs::Create(type));
    };
    UI::UIManager::ShowUISync(UIFlag::ui_vip);
    WaitFor("ui_vip");
    UI_ActivityInviteFriendPopWnd::CreatUI(UIFlag::ui_activity_bingo, {});
    WaitFor(kWnd);
    turn(Common::EActivityType::eLimitbuy);
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("ui_vip"));
    EXPECT_TRUE(IsShown(kWnd));
    turn(Common::EActivityType::eRechargeCumulative);
    WaitForGone("ui_vip");
    EXPECT_TRUE(IsShown(kWnd));
    turn(Common::EActivityType::eGroupBuy);
    WaitForGone(kWnd);
}

}  // namespace Testing
