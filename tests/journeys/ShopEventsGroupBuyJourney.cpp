// Group buying with friends: Stella opens a group from the main screen and pays her share on the payment page; she
// invites Orion, who plays the second real client, and he joins from the invitation and pays; three simulated players
// whom she invites join and pay; and with five members paid she claims the top reward into her bag.
#include <gmock/gmock.h>

#include <map>

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity_groupbuy_reward.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "features/activity/groupbuy/GroupBuyView.h"
#include "features/activity/groupbuy/ui/UI_ActivityGroupInviationWnd.h"
#include "features/activity/groupbuy/ui/UI_ActivityInviteGroupBuyPopWnd.h"
#include "sandbox/server/Game.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "types/ActivityTypes.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;

constexpr const char* kWnd = "ui_activity_group_buying";
constexpr const char* kPicker = "ui_activity_invite_group_buy_pop";
/// The invitation's pause of the sample group buy, in seconds.
constexpr double kInvitePause = 30;

std::string In(std::string_view path) {
    return std::string(kWnd) + "/" + std::string(path);
}

int32_t Paid() {
    return Clients().CActivity().ChargeCount;
}

/// Three players to choose from, one of them a VIP.
const Exhibit kPickerExhibit(UI::UIFlag::ui_activity_invite_group_buy_pop, [](Player&) {
    UI::UI_ActivityInviteGroupBuyPopWnd::CreatUI({
        {.m_nRoleID = 9001, .m_nVIPLevel = 3, .m_nLevel = 24, .m_nHeadPhoto = 2, .m_strRoleName = "Mika"},
        {.m_nRoleID = 9002, .m_nLevel = 12, .m_nHeadPhoto = 3, .m_strRoleName = "Jules"},
        {.m_nRoleID = 9003, .m_nLevel = 7, .m_nHeadPhoto = 4, .m_strRoleName = "[ff0000]Coco"},
    });
});

/// Two invitations, the first of them shown.
const Exhibit kInvitationExhibit(UI::UIFlag::ui_activity_group_Inviation_pop, [](Player&) {
    Client::ClientActivity& activity = Clients().CActivity();
    activity.InviteGroupList = {1001, 1002};
    activity.InviteGroupDic[1001] = "Mika";
    activity.InviteGroupDic[1002] = "Jules";
    UI::UI_ActivityGroupInviationWnd::CreatUI();
});

/// Pays on the payment page that the buy button opened.
void PayOnThePage(Player& player) {
    player.WaitInRealTime([] { return IsShown("ui_sdk_payment/btnPay"); });
    player.Tap("ui_sdk_payment/btnPay");
}

TEST_F(Journey, ShopEventsGroupBuy) {
    Duet duet(*this);
    const uint32_t orion = duet.PartnerId();

    // Stella opens a group from the main screen's icon; opening it takes her to the payment of her share.
    duet.First([&] {
        ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eGroupBuy));
        TapText("Group Buy", "ui_main");
        WaitFor(In("mQuickJoinBtn"));
        StepSeconds(0.5);
        EXPECT_EQ(Text(In("mBuyLab")), "Open a group");
        Shot("no group");
        Tap(In("mBuyBtn"));
        PayOnThePage(*this);
        WaitUntil([] { return Paid() == 1; });
        StepSeconds(0.5);
        EXPECT_FALSE(IsShown(In("mQuickJoinBtn"))) << "she is in a group";
        EXPECT_FALSE(IsShown(In("mBuyBtn"))) << "she has paid";
        EXPECT_TRUE(IsShown(In("slot0/mReceiveBtn")));

        // An empty seat asks for the players to invite; Orion is online and in no group.
        Tap(In("seat1"));
        WaitFor(std::string(kPicker) + "/" + std::to_string(orion) + "/mToggle");
        StepSeconds(0.5);
        Tap(std::string(kPicker) + "/" + std::to_string(orion) + "/mToggle");
        EXPECT_TRUE(IsShown(std::string(kPicker) + "/" + std::to_string(orion) + "/mSelectMark"));
        Shot("picker");
        Tap(std::string(kPicker) + "/mInviteBtn");
        WaitForText("Invitation sent");
        WaitForGone(kPicker);
    });

    // Orion is invited, joins from the invitation and pays his share.
    duet.Second([&] {
        WaitFor("ui_activity_group_Inviation_pop/mEnterBtn");
        StepSeconds(0.5);
        EXPECT_EQ(Text("ui_activity_group_Inviation_pop/mNameLab"), Duet::kFirstName);
    });
    // Another group's invitation while this one shows: it joins the count and the arrows, the shown one stays.
    duet.First([&] {
        sandbox.Run([&](Sandbox::Game& game) {
            if (const auto orion = game.SessionOf(duet.PartnerId()))
                orion->Send<Network::GameMsg_S2C_ActivityGroupBuy_NotifyInvite>(uint32_t{990001}, "Mika");
        });
    });
    duet.Second([&] {
        WaitUntil([&] { return Text("ui_activity_group_Inviation_pop/mIndexLab") == "1/2"; });
        EXPECT_TRUE(IsShown("ui_activity_group_Inviation_pop/mRightBtn"));
        EXPECT_EQ(Text("ui_activity_group_Inviation_pop/mNameLab"), Duet::kFirstName);
        Shot("invitation");
        Tap("ui_activity_group_Inviation_pop/mEnterBtn");
        WaitFor(In("mBuyBtn"));
        WaitUntil([] { return Clients().CActivity().GroupBuyMemberDataDic.size() == 2; });
        StepSeconds(0.5);
        EXPECT_EQ(Text(In("mBuyLab")), "Top Up");
        EXPECT_FALSE(IsShown(In("slot0/mReceiveBtn"))) << "nothing is his before he has paid";
        // The leader sits first; he sits after her, with the time he has left to pay.
        EXPECT_TRUE(IsShown(In("seat0/mLeaderObj")));
        EXPECT_EQ(Text(In("seat0/mPaidLab")), "Paid");
        EXPECT_EQ(Text(In("seat1/mPaidLab")), "Not paid");
        EXPECT_TRUE(IsShown(In("seat1/mCountDownLab")));
        EXPECT_FALSE(IsShown(In("segment0")));
        Tap(In("mBuyBtn"));
        PayOnThePage(*this);
        WaitUntil([] { return Paid() == 2; });
        StepSeconds(0.3);
        EXPECT_EQ(Text(In("seat1/mPaidLab")), "Paid");
        EXPECT_FALSE(IsShown(In("seat1/mCountDownLab")));
        EXPECT_TRUE(IsShown(In("segment0"))) << "the segment lights with the push, while the window shows";
        EXPECT_TRUE(IsShown(In("slot1/mReceiveBtn")));
    });

    // With the pause between invitations over, Stella invites three simulated players, who join and pay.
    duet.First([&] {
        WaitUntil([] { return Paid() == 2; });
        StepSeconds(kInvitePause);
        std::vector<uint32_t> company;
        sandbox.Run([&](Sandbox::Game& game) {
            for (const auto& session : game.Players()) {
                if (session->HasRole() && session->GetRole().simulated && company.size() < 3)
                    company.push_back(session->GetRole().id);
            }
        });
        ASSERT_EQ(company.size(), 3u);
        // The invitation's reply closed the group's window with the picker; the icon opens it again.
        TapText("Group Buy", "ui_main");
        WaitFor(In("seat2"));
        Tap(In("seat2"));
        for (const uint32_t id : company) {
            WaitFor(std::string(kPicker) + "/" + std::to_string(id) + "/mToggle");
            Tap(std::string(kPicker) + "/" + std::to_string(id) + "/mToggle");
        }
        Tap(std::string(kPicker) + "/mInviteBtn");
        WaitForGone(kPicker);
        WaitUntil([] { return Paid() == 5; });
        TapText("Group Buy", "ui_main");
        WaitFor(In("slot4/mReceiveBtn"));
        StepSeconds(0.5);
        for (int segment = 0; segment < 4; ++segment)
            EXPECT_TRUE(IsShown(In("segment" + std::to_string(segment)))) << segment;
        Shot("five paid");

        // The top slot needs five members paid; its rewards go into the bag.
        const auto& top = Common::GroupBuyView::GroupBuyDic()->at(4);
        std::map<uint32_t, uint32_t> expected;
        for (const ItemInfo& item : top.RewardList())
            expected[item.m_nItemID] = Clients().CItem().GetItemAllCount(item.m_nItemID) + item.m_nCount;
        Tap(In("slot4/mReceiveBtn"));
        WaitFor("ui_item_reward/btnOk");
        WaitUntil([&] {
            return std::ranges::all_of(expected, [](const auto& entry) {
                return Clients().CItem().GetItemAllCount(entry.first) == entry.second;
            });
        });
        EXPECT_EQ(Clients().CActivity().GroupBuyData.CurGotRewardList, "00001");
        StepSeconds(0.5);
        Shot("claimed");
        Tap("ui_item_reward/btnOk");
        WaitForGone("ui_item_reward");
        EXPECT_EQ(Text(In("slot4/mReceiveLab")), "Taken");
        EXPECT_TRUE(IsShown(In("slot4/taken0")));
    });
}

}  // namespace
}  // namespace Modules
