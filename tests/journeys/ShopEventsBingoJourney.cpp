// Bingo as a player goes through it, from its tab in the activity hub: the login task's stamps are claimed, cells
// are lit until a line is complete, the line's reward is taken into the bag, a light without a stamp is refused
// before anything is sent, and a gift goes to an online friend through the friend picker.
#include <gmock/gmock.h>

#include <map>

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity_bingo_reward.h"
#include "features/activity/ActivityListMessages.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/bingo/BingoMessages.h"
#include "features/activity/bingo/BingoView.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "types/ActivityTypes.h"

namespace Modules {
namespace {

using namespace Testing;
using namespace Network;

constexpr uint32_t kStamp = 1007;
constexpr const char* kWnd = "ui_activity_bingo";

uint32_t Stamps() {
    return Clients().CItem().GetItemAllCount(kStamp);
}

std::string In(std::string_view path) {
    return std::string(kWnd) + "/" + std::string(path);
}

/// A line is lit whose reward waits.
bool LineWaits() {
    const auto* lines = Common::BingoView::BingoRewardInfoDic();
    if (!lines) return false;
    return std::ranges::any_of(*lines,
                               [](const auto& entry) { return entry.second.CanGet() && !entry.second.HasGot(); });
}

TEST_F(Journey, ShopEventsBingo) {
    uint32_t nia = 0;
    const uint32_t me = LogIn([&](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::Role& online =
            game.State<Sandbox::Company>().AddStroller("Nia", Common::SexType::Girl).GetSession().GetRole();
        nia = online.id;
        Sandbox::Befriend(game, role, online);
    });
    ASSERT_TRUE(Clients().CActivity().IsTargetAcitivtyOpen(Common::EActivityType::eBingo));

    TapText("Activities", "ui_main");
    WaitFor("ui_activity_hub");
    TapText("Bingo", "ui_activity_hub");
    WaitFor(In("mTaskCellRoot/701/btnReceive"));
    StepSeconds(1);
    EXPECT_FALSE(IsShown(In("mStampRoot/0"))) << "nothing is lit yet";
    EXPECT_EQ(Text(In("mLeftSendCountDisplay")), "3/3");
    Shot("board");

    // Today's login task is done; claiming it brings four stamps.
    Tap(In("mTaskCellRoot/701/btnReceive"));
    WaitFor("ui_item_reward/btnOk");
    WaitUntil([] { return Stamps() == 4; });
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    EXPECT_TRUE(IsShown(In("mTaskCellRoot/701/spriteReceived")));

    // Enough stamps to light the board whole; each light lights one cell of the server's choosing.
    sandbox.Run([me](Sandbox::Game& game) { Sandbox::Grant(game, *game.GetStore().FindRole(me), {{kStamp, 12}}); });
    WaitUntil([] { return Stamps() == 16; });
    sandbox.ForgetReceived();
    int lights = 0;
    while (!LineWaits() && lights < 16) {
        const uint32_t before = Stamps();
        Tap(In("mLightBtn"));
        WaitUntil([&] { return Stamps() == before - 1; });
        ++lights;
        const std::string& lit = Clients().CActivity().CurLightTag;
        EXPECT_EQ(std::ranges::count(lit, '1'), lights);
    }
    ASSERT_TRUE(LineWaits());
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityBingo_LightUp>().size(), size_t(lights));
    StepSeconds(0.5);
    for (uint32_t cell = 0; cell < 16; ++cell) {
        const bool lit = Clients().CActivity().CurLightTag[cell] == '1';
        EXPECT_EQ(IsShown(In("mStampRoot/" + std::to_string(cell))), lit) << cell;
    }
    Shot("line");

    // Taking all brings what the lit lines give, into the bag.
    std::map<uint32_t, uint32_t> before;
    for (const auto& [id, line] : *Common::BingoView::BingoRewardInfoDic()) {
        for (const ItemInfo& item : Common::BingoView::RewardList({id}))
            before[item.m_nItemID] = Clients().CItem().GetItemAllCount(item.m_nItemID);
    }
    Tap(In("mOneKeyBtn"));
    WaitFor("ui_item_reward/btnOk");
    const std::vector<uint8_t> taken = Clients().CActivity().BingoData.m_setGotReward;
    ASSERT_FALSE(taken.empty());
    EXPECT_FALSE(LineWaits());
    std::map<uint32_t, uint32_t> expected = before;
    for (const ItemInfo& item : Common::BingoView::RewardList(taken)) expected[item.m_nItemID] += item.m_nCount;
    WaitUntil([&] {
        return std::ranges::all_of(
            expected, [](const auto& entry) { return Clients().CItem().GetItemAllCount(entry.first) == entry.second; });
    });
    StepSeconds(0.5);
    Shot("reward");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");
    const uint8_t first = Clients().CActivity().BingoData.m_setGotReward.front();
    EXPECT_TRUE(IsShown(In(std::to_string(first) + "/ReceivedTag")) ||
                Common::BingoView::LastRewardInfo()->Config->f_ID == first);

    // Without a stamp the light is refused here, with the reason, and nothing is sent.
    sandbox.Run([me](Sandbox::Game& game) {
        Sandbox::Role& role = *game.GetStore().FindRole(me);
        ASSERT_TRUE(Sandbox::Take(game, role, {{kStamp, Sandbox::CountOf(role, kStamp)}}));
    });
    WaitUntil([] { return Stamps() == 0; });
    sandbox.ForgetReceived();
    Tap(In("mLightBtn"));
    WaitForText("Not enough stamps. Bingo tasks earn them");
    EXPECT_TRUE(sandbox.Received<GameMsg_C2S_ActivityBingo_LightUp>().empty());
    WaitForGone("ui_message_tips");

    // A gift goes to an online friend through the picker, and arrives in her mail as a stamp.
    sandbox.ForgetReceived();
    Tap(In("mSendChanceBtn"));
    WaitFor("ui_activity_invite_friend_pop/0/friend0/mToggle");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_Activity_GetExclusionList>().size(), 1u);
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Nia", "ui_activity_invite_friend_pop/0/friend0"));
    Tap("ui_activity_invite_friend_pop/0/friend0/mToggle");
    Shot("gift");
    Tap("ui_activity_invite_friend_pop/mInviteBtn");
    WaitForText("Gift sent!");
    WaitForGone("ui_activity_invite_friend_pop");
    ASSERT_EQ(sandbox.Received<GameMsg_C2S_ActivityBingo_Send>().size(), 1u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_ActivityBingo_Send>().back().m_nRoleID, nia);
    EXPECT_EQ(Text(In("mLeftSendCountDisplay")), "2/3");
    sandbox.Run([nia](Sandbox::Game& game) {
        const auto& mails = game.GetStore().FindRole(nia)->Section<Sandbox::Mailbox>().mails;
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails.back().m_listItems, std::vector<ItemInfo>({{kStamp, 1, 0}}));
    });
    WaitForGone("ui_message_tips");

    Tap("ui_activity_hub/mCloseBtn");
    WaitForGone(kWnd);
}

}  // namespace
}  // namespace Modules
