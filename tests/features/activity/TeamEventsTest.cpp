/*
 * Feeds server messages to the client and checks the state it keeps for group buys, boss attacks,
 * dance parties, bingo and invitations. Push hands a message to the processor registered for its
 * id, and Activity() then shows what the handler changed. Where a message answers a request, the
 * matching Send call goes first. State carries over between the steps of a test, so their order
 * matters.
 */
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/timer/TimerManager.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_danceparty.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "data/tables/Config_t_activity_groupbuy.h"
#include "features/activity/ActivityListMessages.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/message/MessageEvents.h"

namespace Modules::Client {
namespace {

using namespace Network;
using Testing::GivenTable;

class TeamEvents : public Testing::ClientSystemsTest {
protected:
    // The group buy test depends on this id: role 100 leaving clears the whole group, while role
    // 200 leaving removes one member.
    TeamEvents() { Clients().CPlayer().SetRoleInfo({.RoleID = 100}); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        // The processor is used without a null check, so Msg must be registered. The values are
        // either the message's fields or one finished message.
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }
    static ClientActivity& Activity() { return Clients().CActivity(); }
};

TEST_F(TeamEvents, TheCountOfMembersWhoPaidFollowsEveryMemberPush) {
    GroupBuyMemberDic members;
    members[100] = {.m_RoleID = 100, .m_bRechare = true, .m_bLeader = true};
    members[200] = {.m_RoleID = 200};
    auto sync = GameMsg_S2C_ActivityGroupBuy_SyncMember();
    sync.BuyGroupMemberDic = members;
    Push<GameMsg_S2C_ActivityGroupBuy_SyncMember>(sync);
    EXPECT_EQ(Activity().ChargeCount, 1);
    ASSERT_NE(Activity().SelfInfo(), nullptr);

    Push<GameMsg_S2C_ActivityGroupBuy_UpdateMemberState>(200u);
    EXPECT_EQ(Activity().ChargeCount, 2);
    Push<GameMsg_S2C_ActivityGroupBuy_UpdateMemberState>(999u);
    EXPECT_EQ(Activity().ChargeCount, 2) << "a role outside the group changes nothing";
    Push<GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut>(200u);
    EXPECT_EQ(Activity().ChargeCount, 1) << "who left no longer counts";
    Push<GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn>(200u, uint8_t(3), 5u);
    EXPECT_EQ(Activity().ChargeCount, 1) << "who came back has not paid yet";
    Push<GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut>(100u);
    EXPECT_TRUE(Activity().GroupBuyMemberDataDic.empty()) << "the player left: the group is gone";
    EXPECT_EQ(Activity().ChargeCount, 0);
    EXPECT_EQ(Activity().SelfInfo(), nullptr);
}

TEST_F(TeamEvents, AnAttackCountsDownTheDaysAttacksAndNeverBelowNone) {
    // An attack moves one from the attacks left to the total. From 3 left it goes to 2; from 0 it
    // must stay 0, because an unsigned 0 less one would wrap.
    for (const auto& [left, after] : std::vector<std::pair<uint8_t, uint8_t>>{{3, 2}, {0, 0}}) {
        Activity().ActivityBossData.m_nAttackCount = left;
        Activity().ActivityBossData.m_nTotalAttackCount = 7;
        Activity().SendFightSprite(1);
        Push<GameMsg_S2C_OnActivityBossAttackRes>(0u, uint8_t(1));
        EXPECT_EQ(Activity().ActivityBossData.m_nAttackCount, after) << int(left);
        EXPECT_EQ(Activity().ActivityBossData.m_nTotalAttackCount, 8u);
    }
}

TEST_F(TeamEvents, TheDancePartysStockEmptiesWithoutWrappingAndTakenWishesStayTaken) {
    GivenTable<Common::Config_t_activity_danceparty>({"f_ActivityID", "14"});
    GivenTable<Common::Config_t_activity_danceparty_wish>(
        {"f_ActivityID;f_Id;f_WishProgress;f_RewardM", "14;1;10;3,1", "14;2;20;3,2", "14;3;30;3,3"});
    auto list = GameMsg_S2C_SyncAllActivityData();
    list.m_listActivityID = {14};
    list.m_danceParty = {.m_nDanceCount = 254, .m_nGotWishID = 2, .m_vecStockCount = {5, 5, 1}};
    Push<GameMsg_S2C_SyncAllActivityData>(list);

    DanceDrawMap drawn;
    // Keys are zero-based stock positions, values the amounts drawn. Position 1 goes from 5 to 2,
    // position 2 holds 1 and loses 3 so it stops at 0, and position 7 lies past the three entries.
    drawn[2] = 3;
    drawn[1] = 3;
    drawn[7] = 1;
    Activity().SendActivityDancePartyLuckDraw(7);
    Push<GameMsg_S2C_ActivityDanceParty_LuckDrawRes>(0u, drawn);
    EXPECT_THAT(Activity().ActivityDancePartyData.m_vecStockCount, testing::ElementsAre(5, 2, 0))
        << "position 2 had one left; position 7 is not in the stock";
    // The first push takes the count from 254 to 255 and the second leaves it there. The temporary
    // list still holds one entry after both.
    for (int dance = 0; dance < 2; ++dance)
        Push<GameMsg_S2C_Activity_NotifyDanceReward>(uint8_t{14}, std::vector<ItemInfo>{{3, 1}});
    EXPECT_EQ(Activity().ActivityDancePartyData.m_nDanceCount, 255) << "the day's count stops at its top";
    EXPECT_EQ(Activity().TempRewardsList.size(), 1u);

    // Wishes open at 10, 20 and 30. At 25 the highest one reached is wish 2, already taken, so a
    // successful reply must not reset the mark; at 30 wish 3 is due and the mark moves to 3.
    Activity().WishProgress = 25;
    Activity().SendActivityGetWishReward();
    Push<GameMsg_S2C_ActivityDanceParty_GetWishRewardRes>(0u);
    EXPECT_EQ(Activity().ActivityDancePartyData.m_nGotWishID, 2) << "nothing was due, so the taken wishes stay taken";
    Activity().WishProgress = 30;
    Activity().SendActivityGetWishReward();
    Push<GameMsg_S2C_ActivityDanceParty_GetWishRewardRes>(0u);
    EXPECT_EQ(Activity().ActivityDancePartyData.m_nGotWishID, 3);
}

TEST_F(TeamEvents, BingoRepliesLightCellsAddTakenLinesOnceAndCountGifts) {
    Activity().BingoData = {.m_nSendCount = 1, .m_bitLighted = 0, .m_setGotReward = {2, 5}};
    Activity().CurLightTag = std::string(16, '0');
    Activity().SendActivityBingoLightUp();
    // This reply carries the cell first and the result code second, 0 meaning success. Cells are
    // zero-based, 0 to 15, so cell 5 sets the sixth character and cell 16 is rejected even with a
    // success code.
    Push<GameMsg_S2C_ActivityBingo_LightUpRes>(uint8_t(5), 0u);
    EXPECT_EQ(Activity().CurLightTag, "0000010000000000");
    EXPECT_EQ(Activity().BingoData.m_bitLighted, 0u) << "the record keeps what the list said";
    Activity().SendActivityBingoLightUp();
    Push<GameMsg_S2C_ActivityBingo_LightUpRes>(uint8_t(9), 7u);
    EXPECT_EQ(Activity().CurLightTag, "0000010000000000") << "a refusal lights nothing";
    Activity().SendActivityBingoLightUp();
    Push<GameMsg_S2C_ActivityBingo_LightUpRes>(uint8_t(16), 0u);
    EXPECT_EQ(Activity().CurLightTag, "0000010000000000");
    EXPECT_TRUE(log.TakeWarning("bingo: cell 16 is not on the board"));

    Activity().SendActivityBingoGetReward();
    // Here the result code comes first. 5 is already in the set and 7 arrives twice, so a single 7
    // is added.
    Push<GameMsg_S2C_ActivityBingo_GetRewardRes>(0u, std::vector<uint8_t>{5, 7, 7});
    EXPECT_THAT(Activity().BingoData.m_setGotReward, testing::ElementsAre(2, 5, 7));

    Activity().SendActivityBingoSend(200);
    Push<GameMsg_S2C_ActivityBingo_SendRes>(3u);
    EXPECT_EQ(Activity().BingoData.m_nSendCount, 1) << "a refused gift is not counted";
    Activity().SendActivityBingoSend(200);
    Push<GameMsg_S2C_ActivityBingo_SendRes>(0u);
    EXPECT_EQ(Activity().BingoData.m_nSendCount, 2);
}

TEST_F(TeamEvents, TheInvitationsPauseIsTheOpenGroupBuysOwn) {
    // The pause runs on a timer, so the simulated frames have to update TimerManager for
    // StepSeconds to end it.
    world.On(Engine::Phase::Simulate).Add(Unowned([] { TimerManager::Update(); }));
    std::vector<std::string> tips;
    Events().Subscribe<ShowMessageTipsEventArgs>(
        Unowned([&](const ShowMessageTipsEventArgs& tip) { tips.push_back(tip.Content); }));
    GivenTable<Common::Config_t_activity>(
        {"f_ID;f_Type;f_BeginDate;f_EndDate", "7;7;2020-01-01 00:00:00;2099-01-01 00:00:00"});
    // The first row belongs to another group buy, with a shorter pause.
    GivenTable<Common::Config_t_activity_groupbuy>(
        {"f_ActivityID;f_ID;f_RechargeID;f_InviteCD;f_JoinCD", "99;1;9901;5;60", "7;2;7001;30;3600"});
    auto list = GameMsg_S2C_SyncAllActivityData();
    list.m_listActivityID = {7};
    Push<GameMsg_S2C_SyncAllActivityData>(list);

    Activity().SendActivityGroupBuyInvite({200});
    EXPECT_FALSE(Activity().InviteCD);
    StepSeconds(10);
    Activity().SendActivityGroupBuyInvite({200});
    EXPECT_THAT(tips, testing::ElementsAre("操作频繁，请稍后")) << "the open group buy pauses 30 seconds, not 5";
    // 10 and 21 seconds make 31, just past the 30 counted from the first invitation. The refused
    // one at second 10 must not restart the pause, or it would last until second 40.
    StepSeconds(21);
    EXPECT_TRUE(Activity().InviteCD);
}

}  // namespace
}  // namespace Modules::Client
