// The bytes of the activities' own records and messages, worked out by hand.
#include <gmock/gmock.h>

#include "features/activity/angelbox/AngelBoxMessages.h"
#include "features/activity/bingo/BingoMessages.h"
#include "features/activity/boss/BossMessages.h"
#include "features/activity/danceparty/DancePartyMessages.h"
#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "features/activity/pyramid/PyramidMessages.h"
#include "features/activity/reservediscount/ReserveDiscountMessages.h"
#include "net/MessageCodec.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using testing::ElementsAre;
using Testing::ExpectBody;

/// One record on its own, as it travels inside the list of open activities.
template <class Record, uint16_t kId>
struct Block : Message<Block<Record, kId>, GameMsgType{kId}, Listing::Unlisted> {
    Record record;
    FIELDS(record)
};

// Checks that the block encodes to the given hex, then decodes that same hex into a fresh block
// and returns its record. Whatever the returned record holds beyond its defaults therefore came
// from the bytes or was worked out while decoding, not copied from the written one.
template <class Record, uint16_t kId>
Record ReadBlock(const Block<Record, kId>& written, const std::string& hex) {
    ExpectBody(written, hex);
    // The spaces in the hex only part the fields for the reader; they stand for no bytes.
    ReadBuffer bytes(Testing::FromHex(hex));
    Block<Record, kId> read;
    read.decodeMessage(bytes);
    return read.record;
}

TEST(ActivityRecordsWire, TheExchangesOfTheThreeShops) {
    // The id given to Block does not show up in the expected hex, because ExpectBody compares the
    // body without the frame's header.
    Block<ActivityLimitBuy, 0x2780> limitBuy;
    // Numbers go lowest byte first, so 0x01020304 becomes 04030201. The map is a two-byte entry
    // count, then for each entry a one-byte key and two four-byte numbers: key 7 with {0x0a, 2} is
    // 07 0a000000 02000000.
    limitBuy.record = {
        .m_nActivityID = 5, .m_nOpenTime = 0x01020304, .m_mapExchangeData = {{7, {0x0a, 2}}, {9, {1, 3}}}};
    ExpectBody(limitBuy, "05 04030201 0200 07 0a000000 02000000 09 01000000 03000000");

    Block<ActivityIntegralMall, 0x2781> mall;
    mall.record.m_mapExchangeData = {{1, {2, 3}}};
    ExpectBody(mall, "0100 01 02000000 03000000");
    Block<ActivityCelebrationExchange, 0x2782> exchange;
    // An empty map still writes its two-byte count, so the body is 0000 and not empty.
    ExpectBody(exchange, "0000");

    ExpectBody(GameMsg_C2S_OnLimitBuyExchange::Of(uint8_t(3), 10u), "03 0a000000");
    // One reply serves all three shops: a four-byte 0, the byte 03, the two numbers of the
    // exchange data, then the three of the reward. 1001 is 0x03e9, hence e9030000, and -1 fills
    // its four bytes as ffffffff.
    const std::string reply = "00000000 03 04030201 05000000 e9030000 02000000 ffffffff";
    const ExchangeData data{0x01020304, 5};
    const ItemInfo reward{1001, 2, -1};
    ExpectBody(GameMsg_S2C_OnLimitBuyExchangeRes::Of(0u, uint8_t(3), data, reward), reply);
    ExpectBody(GameMsg_C2S_OnACelebrationExchange::Of(uint8_t(3), 10u), "03 0a000000");
    ExpectBody(GameMsg_S2C_OnACelebrationExchangeRes::Of(0u, uint8_t(3), data, reward), reply);
    ExpectBody(GameMsg_C2S_OnAIntegralMallExchange::Of(uint8_t(3), 10u), "03 0a000000");
    ExpectBody(GameMsg_S2C_OnAIntegralMallExchangeRes::Of(0u, uint8_t(3), data, reward), reply);
}

TEST(ActivityRecordsWire, AnIdCountedTwiceKeepsTheLaterCount) {
    Block<ActivityIntegralMall, 0x2783> mall;
    mall.record.m_mapExchangeData = {{1, {2, 3}}};
    // The bytes are written by hand because a map cannot hold key 1 twice and so could never
    // encode this. The count says two entries, both are read, and the second replaces {2, 3} with
    // {4, 5}, leaving a map of size 1.
    ReadBuffer bytes(Testing::FromHex("0200 01 02000000 03000000 01 04000000 05000000"));
    decltype(mall) read;
    read.decodeMessage(bytes);
    ASSERT_EQ(read.record.m_mapExchangeData.size(), 1u);
    EXPECT_EQ(read.record.m_mapExchangeData.at(1), (ExchangeData{4, 5}));
}

TEST(ActivityRecordsWire, TheBingoBoardAndItsMessages) {
    Block<ActivityBingo, 0x2784> board;
    // The lighted bits take four bytes, so 0x00018001 travels as 01800100 with bit 16 intact. The
    // rewards go out in the order given, 04 before 01, not sorted.
    board.record = {.m_nSendCount = 2, .m_bitLighted = 0x00018001, .m_setGotReward = {4, 1}};
    const ActivityBingo read = ReadBlock(board, "02 01800100 0200 04 01");
    // The text has sixteen characters and puts the highest cell first, so cell 0 is the last
    // character.
    EXPECT_EQ(read.LightList(), "1000000000000001") << "cells 15 and 0; bit 16 is no cell";
    EXPECT_EQ(ActivityBingo{.m_bitLighted = 1}.LightList(), "0000000000000001");
    EXPECT_EQ(ActivityBingo{.m_bitLighted = 0x10000}.LightList(), "0000000000000000");

    ExpectBody(GameMsg_C2S_ActivityBingo_LightUp::Of(), "");
    // The whole frames: a size that counts the header, the id (6692 = 0x1a24, 6693 = 0x1a25), then the body.
    EXPECT_EQ(Platform::ToHex(Testing::FrameOf(GameMsg_C2S_ActivityBingo_LightUp::Of())), "0400241a");
    // The size is 9: two bytes of size, two of id, then a body of one byte and a four-byte number.
    EXPECT_EQ(Platform::ToHex(Testing::FrameOf(GameMsg_S2C_ActivityBingo_LightUpRes::Of(uint8_t(5), 0x0102u))),
              "0900251a0502010000");
    ExpectBody(GameMsg_S2C_ActivityBingo_LightUpRes::Of(uint8_t(5), 0x0102u), "05 02010000");
    ExpectBody(GameMsg_C2S_ActivityBingo_GetReward::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityBingo_GetRewardRes::Of(0u, std::vector<uint8_t>{5, 7}), "00000000 0200 05 07");
    ExpectBody(GameMsg_C2S_ActivityBingo_Send::Of(0x2711u), "11270000");
    ExpectBody(GameMsg_S2C_ActivityBingo_SendRes::Of(3u), "03000000");
}

TEST(ActivityRecordsWire, GroupBuyingClaimsMembersAndInvitations) {
    // Only the one byte is on the wire; the five-character text is filled in by decoding. Its
    // first character is bit 0, the reverse of the bingo text: 5 has bits 0 and 2 and gives 10100,
    // 18 has bits 1 and 4 and gives 01001. 32 is bit 5 alone, past the last slot, so it gives all
    // zeros.
    for (const auto& [claimed, hex, slots] :
         std::vector<std::tuple<uint8_t, const char*, const char*>>{{0, "00", "00000"},
                                                                    {1, "01", "10000"},
                                                                    {5, "05", "10100"},
                                                                    {18, "12", "01001"},
                                                                    {31, "1f", "11111"},
                                                                    {32, "20", "00000"}}) {
        Block<ActivityGroupBuy, 0x2785> group;
        group.record.m_nGotReward = claimed;
        EXPECT_EQ(ReadBlock(group, hex).CurGotRewardList, slots) << int(claimed);
    }

    auto sync = GameMsg_S2C_ActivityGroupBuy_SyncMember();
    // The role is the map key and is written once, before the two flags, the one-byte photo and
    // the four-byte time. m_RoleID is neither set here nor sent a second time; decoding takes it
    // from the key.
    sync.BuyGroupMemberDic[0x2711] = {.m_bRechare = true, .m_bLeader = true, .m_nHeadPhoto = 3, .m_nJoinTime = 0x100};
    sync.BuyGroupMemberDic[0x2712] = {.m_nHeadPhoto = 4, .m_nJoinTime = 0x200};
    const std::string syncHex = "0200 11270000 01 01 03 00010000 12270000 00 00 04 00020000";
    ExpectBody(sync, syncHex);
    ReadBuffer bytes(Testing::FromHex(syncHex));
    GameMsg_S2C_ActivityGroupBuy_SyncMember read;
    read.decodeMessage(bytes);
    EXPECT_EQ(read.BuyGroupMemberDic.at(0x2712).m_RoleID, 0x2712u) << "the key is the member's role";

    ExpectBody(GameMsg_C2S_ActivityGroupBuy_RequestCreate::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_RequestCreateRes::Of(1u), "01000000");
    ExpectBody(GameMsg_C2S_ActivityGroupBuy_Invite::Of(std::vector<uint32_t>{1, 0x0100}), "0200 01000000 00010000");
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_InviteRes::Of(2u), "02000000");
    // A string is a two-byte length followed by its characters: 0200, then 41 and 6c for "Al".
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_NotifyInvite::Of(9u, std::string("Al")), "09000000 0200 416c");
    ExpectBody(GameMsg_C2S_ActivityGroupBuy_Join::Of(9u), "09000000");
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_JoinRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn::Of(0x2711u, uint8_t(6), 0x0300u), "11270000 06 00030000");
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut::Of(0x2711u), "11270000");
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_UpdateMemberState::Of(0x2711u), "11270000");
    ExpectBody(GameMsg_C2S_ActivityGroupBuy_GetReward::Of(uint8_t(4)), "04");
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_GetRewardRes::Of(0u), "00000000");
    ExpectBody(GameMsg_C2S_ActivityGroupBuy_QuickJoin::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_QuickJoinRes::Of(7u), "07000000");
    ExpectBody(GameMsg_C2S_ActivityGroupBuy_GetInviteeList::Of(), "");
    // The widths differ from field to field: the role and the 6 take four bytes, 0x0103 takes two,
    // and the sex, 2, 4 and 5 take one each. The name comes last, with its length before it.
    const Common::PlayerBaseInfo al{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
    ExpectBody(GameMsg_S2C_ActivityGroupBuy_GetInviteeListRes::Of(0u, std::vector<Common::PlayerBaseInfo>{al}),
               "00000000 0100 11270000 01 02 0301 04 05 06000000 0200 416c");
}

TEST(ActivityRecordsWire, ThePyramidsSlotsFollowItsBits) {
    Block<ActivityPyramid, 0x2786> pyramid;
    pyramid.record.m_nDrawCount = 2;
    // 0x0405 has bits 0, 2 and 10. Decoding turns the first two into received slots and drops bit
    // 10, which is why eight of the ten slots are left.
    pyramid.record.m_bitReward = 0x0405;
    pyramid.record.m_mapRechargeCount = {{8001, 2}};
    ActivityPyramid read = ReadBlock(pyramid, "02 0504 0100 411f0000 02000000");
    EXPECT_EQ(read.RewardStateInfo(), "0000000101") << "slot 9 first; bit 10 is no slot";
    // The same state as RewardStateInfo gives, but with slot 0 first, so the two texts mirror each
    // other.
    EXPECT_EQ(read.RewardStateArray, "1010000000");
    EXPECT_THAT(read.CurReceivedPos, ElementsAre(0u, 2u));
    EXPECT_THAT(read.CurLeftReceivePos, ElementsAre(1u, 3u, 4u, 5u, 6u, 7u, 8u, 9u));

    // Slot 7 raises the draw count from 2 to 3 and slot 10 changes nothing. The draw is kept in
    // the decoded slot state, not in m_bitReward, so IsGet(7) is true although bit 7 of
    // m_bitReward is still clear.
    read.ReceiveReward(7);
    read.ReceiveReward(10);
    EXPECT_EQ(read.m_nDrawCount, 3) << "a slot that is not one of the ten is no draw";
    EXPECT_TRUE(read.IsGet(7));
    EXPECT_EQ(read.m_bitReward, 0x0405) << "the bits stay as they came";
    EXPECT_THAT(read.CurReceivedPos, ElementsAre(0u, 2u, 7u));

    // A gift already in the map goes up by one, 8001 from 2 to 3, and one not yet there starts at
    // 1. Both calls come before Reset, so the counts checked after it show what a reset leaves
    // alone.
    read.RechargeBack(8001);
    read.RechargeBack(8002);
    read.Reset();
    EXPECT_EQ(read.RewardStateArray, "0000000000");
    EXPECT_EQ(read.CurLeftReceivePos.size(), 10u);
    EXPECT_EQ(read.m_mapRechargeCount.at(8001), 3u) << "a reset keeps the bought gifts";
    EXPECT_EQ(read.m_mapRechargeCount.at(8002), 1u);

    ExpectBody(GameMsg_C2S_ActivityPyramid_Draw::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityPyramid_DrawRes::Of(0u, uint8_t(9)), "00000000 09");
    ExpectBody(GameMsg_C2S_ActivityPyramid_Reset::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityPyramid_ResetRes::Of(5u), "05000000");
}

TEST(ActivityRecordsWire, TheDancePartysDrawsAndWishes) {
    Block<ActivityDanceParty, 0x2787> party;
    party.record = {.m_nDanceCount = 2, .m_nGotWishID = 1, .m_vecStockCount = {3, 0, 2}};
    // The 5 is the stock added up, 3 + 0 + 2. A stock of 0 is still sent, which keeps the later
    // counts at their places in the list.
    EXPECT_EQ(ReadBlock(party, "02 01 0300 03 00 02").MaxCanDraw(), 5);

    ExpectBody(GameMsg_C2S_ActivityDanceParty_LuckDraw::Of(uint8_t(10)), "0a");
    // Both the key and the count of a drawn entry are single bytes here, unlike the four-byte
    // counts in the shops' maps.
    ExpectBody(GameMsg_S2C_ActivityDanceParty_LuckDrawRes::Of(0u, DanceDrawMap{{1, 2}, {4, 1}}),
               "00000000 0200 01 02 04 01");
    ExpectBody(GameMsg_C2S_ActivityDanceParty_GetProgress::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityDanceParty_GetProgressRes::Of(0u, 35u), "00000000 23000000");
    ExpectBody(GameMsg_C2S_ActivityDanceParty_ThrowCoin::Of(0x0102u), "02010000");
    ExpectBody(GameMsg_S2C_ActivityDanceParty_ThrowCoinRes::Of(1u, 60u), "01000000 3c000000");
    ExpectBody(GameMsg_C2S_ActivityDanceParty_GetWishReward::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityDanceParty_GetWishRewardRes::Of(0u), "00000000");
}

TEST(ActivityRecordsWire, TheReserveDiscountTheBossAndTheAngelBox) {
    Block<ActivityReserveDiscount, 0x2788> discount;
    // 9001 is 0x2329, so it travels as 29230000.
    discount.record = {.RechargeID = 9001, .BuyTime = 1};
    ExpectBody(discount, "29230000 01000000");
    ExpectBody(GameMsg_C2S_ReserveDiscount_Buy::Of(), "");
    ExpectBody(GameMsg_S2C_ReserveDiscount_BuyRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_ReserveDiscount_SyncProcessNum::Of(300u), "2c010000");

    Block<ActivityBoss, 0x2789> boss;
    boss.record = {.m_nAttackTime = 0x01020304, .m_nAttackCount = 3, .m_nTotalAttackCount = 7, .m_setGotRewards = {1}};
    // The 600 has no bytes in the block's hex, so the record read back keeps its default of 0. The
    // blood message further down carries the same 600, 0x0258, as 58020000.
    boss.record.m_nBossBlood = 600;
    EXPECT_EQ(ReadBlock(boss, "04030201 03 07000000 0100 01").m_nBossBlood, 0u) << "the blood comes only by its push";
    ExpectBody(GameMsg_C2S_OnActivityBossAttack::Of(uint8_t(2)), "02");
    ExpectBody(GameMsg_S2C_OnActivityBossAttackRes::Of(0u, uint8_t(1)), "00000000 01");
    ExpectBody(GameMsg_C2S_OnActivityBossGetReward::Of(uint8_t(3)), "03");
    ExpectBody(GameMsg_S2C_OnActivityBossGetRewardRes::Of(0u, uint8_t(3)), "00000000 03");
    ExpectBody(GameMsg_S2C_SyncActivityBossBlood::Of(600u), "58020000");

    Block<ActivityAngelBox, 0x278a> box;
    box.record = {.m_nOpenRewardTime = 0x01020304, .m_nBuyCount = 2};
    // The code list is likewise left out of the record's five bytes, a four-byte time and a
    // one-byte count, and so comes back empty.
    box.record.CurrentLotteryCodeList = {7};
    EXPECT_TRUE(ReadBlock(box, "04030201 02").CurrentLotteryCodeList.empty()) << "codes come only when asked for";
    ExpectBody(GameMsg_S2C_ActivityAngelBox_NotifyNewCode::Of(7u, 52000u), "07000000 20cb0000");
    ExpectBody(GameMsg_C2S_ActivityAngelBox_GetGemCount::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityAngelBox_GetGemCountRes::Of(52000u, 350u), "20cb0000 5e010000");
    ExpectBody(GameMsg_C2S_ActivityAngelBox_GetCode::Of(), "");
    // The three lists follow one another, each with its own count. The empty middle one still
    // writes 0000; without it the third list would be read as the second.
    ExpectBody(GameMsg_S2C_ActivityAngelBox_GetCodeRes::Of(std::vector<uint32_t>{7, 8}, std::vector<uint32_t>{},
                                                           std::vector<uint32_t>{0x0100}),
               "0200 07000000 08000000 0000 0100 00010000");
}

TEST(ActivityRecordsWire, TheDesignerStoresPoolsAndDraws) {
    Block<ActivityDesignerStore, 0x278b> store;
    // A map whose values hold lists nests its counts: key 1 is followed by 9 in four bytes, then
    // 0200 and the indexes 00 and 02. Key 2 has 40, 0x28, and an empty list as 0000. The recharge
    // map comes after the whole first map, with 6001, 0x1771, as a four-byte key.
    store.record.m_dicData = {{1, {.m_nCount = 9, .m_ListGotRewardIndex = {0, 2}}}, {2, {.m_nCount = 40}}};
    store.record.m_dicRechargeCount = {{6001, 1}};
    ExpectBody(store, "0200 01 09000000 0200 00 02 02 28000000 0000 0100 71170000 01000000");
    Block<ActivityDesignerStore, 0x278c> empty;
    ExpectBody(empty, "0000 0000");

    ExpectBody(GameMsg_C2S_ActivityDesignerStoreCall::Of(uint8_t(1), 10u), "01 0a000000");
    // After the result come the one-byte 1 and the four-byte 8, then two lists with a count each:
    // one item of three four-byte numbers, and three one-byte indexes.
    ExpectBody(GameMsg_S2C_ActivityDesignerStoreCallRes::Of(0u, uint8_t(1), 8u, std::vector<ItemInfo>{{1001, 1, 0}},
                                                            std::vector<uint8_t>{0, 1, 2}),
               "00000000 01 08000000 0100 e9030000 01000000 00000000 0300 00 01 02");
}

}  // namespace
}  // namespace Modules::Network
