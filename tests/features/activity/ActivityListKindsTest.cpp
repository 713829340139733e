// The list of open activities with one block of each kind of the shop, lottery and team events, worked out by hand.
#include <gmock/gmock.h>

#include "features/activity/ActivityMessages.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using testing::ElementsAre;
using Testing::ExpectBody;

class ActivityListKinds : public Testing::ClientSystemsTest {};

TEST_F(ActivityListKinds, EachKindsBlockFollowsItsIdAndNoticesAndTheCelebrationHaveNone) {
    // The sample master table gives each activity the id of its type.
    auto list = GameMsg_S2C_SyncAllActivityData();
    list.m_listActivityID = {5, 6, 7, 8, 10, 13, 14, 15, 19, 20, 21, 22, 23};
    list.m_limitBuy = {.m_nActivityID = 5, .m_nOpenTime = 0x11223344, .m_mapExchangeData = {{1, {0x100, 2}}}};
    list.m_bingo = {.m_nSendCount = 1, .m_bitLighted = 0x21, .m_setGotReward = {6}};
    list.m_groupBuy.m_nGotReward = 3;
    list.m_pyramid.m_nDrawCount = 2;
    list.m_pyramid.m_bitReward = 5;
    list.m_pyramid.m_mapRechargeCount = {{5101, 1}};
    list.m_designerStore.m_dicData = {{1, {.m_nCount = 30, .m_ListGotRewardIndex = {2}}}};
    list.m_designerStore.m_dicRechargeCount = {{5201, 1}};
    list.m_danceParty = {.m_nDanceCount = 2, .m_nGotWishID = 1, .m_vecStockCount = {50, 30}};
    list.m_reserveDiscount = {.RechargeID = 5401, .BuyTime = 0};
    list.m_celebrationExchange.m_mapExchangeData = {{2, {0x200, 1}}};
    list.m_boss = {.m_nAttackTime = 0x01000000, .m_nAttackCount = 3, .m_nTotalAttackCount = 4};
    list.m_angelBox = {.m_nOpenRewardTime = 0x02000000, .m_nBuyCount = 1};
    const std::string hex =
        "0d00 05 06 07 08 0a 0d 0e 0f 13 14 15 16 17"
        "05 44332211 0100 01 00010000 02000000"            // 5, the limited buy
        "01 21000000 0100 06"                              // 6, bingo
        "03"                                               // 7, group buying
        "02 0500 0100 ed130000 01000000"                   // 8, the pyramid; 10, a notice, has no block
        "0100 01 1e000000 0100 02 0100 51140000 01000000"  // 13, the designer store
        "02 01 0200 32 1e"                                 // 14, the dancers' party; 15, the celebration, has none
        "19150000 00000000"                                // 19, the reserve discount
        "0100 02 00020000 01000000"                        // 20, the celebration's exchange
        "0000"                                             // 21, its mall
        "00000001 03 04000000 0000"                        // 22, the boss fight
        "00000002 01";                                     // 23, the angel box
    ExpectBody(list, hex);

    ReadBuffer bytes(Testing::FromHex(hex));
    GameMsg_S2C_SyncAllActivityData read;
    read.decodeMessage(bytes);
    EXPECT_EQ(read.m_limitBuy.m_mapExchangeData.at(1), (ExchangeData{0x100, 2}));
    EXPECT_EQ(read.m_bingo.LightList(), "0000000000100001");
    EXPECT_EQ(read.m_groupBuy.CurGotRewardList, "11000") << "made as the block is read";
    EXPECT_THAT(read.m_pyramid.CurReceivedPos, ElementsAre(0u, 2u));
    EXPECT_THAT(read.m_designerStore.m_dicData.at(1).m_ListGotRewardIndex, ElementsAre(2));
    EXPECT_EQ(read.m_danceParty.MaxCanDraw(), 80);
    EXPECT_EQ(read.m_reserveDiscount.RechargeID, 5401u);
    EXPECT_EQ(read.m_boss.m_nAttackCount, 3);
    EXPECT_EQ(read.m_angelBox.m_nBuyCount, 1);
}

}  // namespace
}  // namespace Modules::Network
