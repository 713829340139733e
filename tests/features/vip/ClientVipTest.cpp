/*
 * Checks when the VIP reward may be claimed, how the VIP, month card, gift and purchase messages
 * look as bytes, and what a recharge order becomes as text. The first test sets the server time on
 * the player and the reward time on ClientVip, whose state follows from the two. The wire tests
 * build a message and compare its body with hex, and one also decodes a body that must be refused.
 */
#include "features/vip/ClientVip.h"

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "features/activity/ActivityMessages.h"
#include "features/vip/PurchaseMessages.h"
#include "features/vip/RechargeCumulative.h"
#include "features/vip/RechargeOrder.h"
#include "features/vip/VipMessages.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"

namespace {

using namespace Modules;
using namespace Modules::Client;
using namespace Modules::Network;
using namespace Testing;

using ClientVipTest = ClientSystemsTest;

// The server time is 605800. A reward taken at 1000 is exactly 604800 seconds old and still counts
// as got; taken at 999 it is one second older and is due again. The limit itself is therefore not
// enough.
TEST_F(ClientVipTest, TheWeeklyRewardIsDueOnlyAfterAWholeWeekAndAtTheCurrentLevel) {
    ClientVip& vip = Clients().CVip();
    Clients().CPlayer().SetRoleInfo({.ServerTime = 1000 + 604800});
    vip.VipDailyRewardCompute();
    EXPECT_EQ(vip.VIPAllRewardCount, 0u) << "level 0 has no red dot";

    // The level has to be set before the state is asked for. At level 2, level 1 answers
    // NoEnoughLevel, so having passed a level does not open its reward.
    vip.VipLevel = 2;
    vip.DailyRewardTime = 1000;
    EXPECT_EQ(vip.GetDailyRewardState(2), GetRewardState::HasGot);
    vip.DailyRewardTime = 999;
    EXPECT_EQ(vip.GetDailyRewardState(2), GetRewardState::NoGet);
    EXPECT_EQ(vip.GetDailyRewardState(1), GetRewardState::NoEnoughLevel);
}

// Cards and gifts are maps whose value repeats its own id. That is why the bytes show 02 02 and 01
// 01: first the key, then the first field of the record.
TEST(VipWire, Layouts) {
    using Cards = OrderedMap<uint8_t, MonthCard>;
    using Gifts = OrderedMap<uint8_t, SpecialGift>;
    ExpectBody(GameMsg_S2C_SyncVipData::Of(RoleVipData{3, true, 2, 1200, 9, {1, 2}}),
               "03 01 02 b0040000 09000000 0200 01 02");
    ExpectBody(GameMsg_S2C_GetMonthCardInfoRes::Of(Cards{{2, {2, 3, 4, 5}}}), "0100 02 02 03000000 04000000 05000000");
    ExpectBody(GameMsg_S2C_GetSpecialGiftInfoRes::Of(Gifts{{1, {1, 3, 4}}}), "0100 01 01 03000000 04000000");
    ExpectBody(GameMsg_S2C_GetChargeInfoRes::Of(std::vector<uint32_t>{7}, false, true), "0100 07000000 00 01");
    ExpectBody(GameMsg_S2C_UpdateCharge::Of(0u, 7u, true, "o", 60u, "p"),
               "00000000 07000000 01 0100 6f 3c000000 0100 70");

    // Two entries with the key 1 under a count of 2. Decoding has to throw on the second one, not
    // overwrite the first or skip it silently.
    ReadBuffer repeatedKey(FromHex("0200  01 01 00000000 00000000  01 01 00000000 00000000"));
    EXPECT_ANY_THROW(GameMsg_S2C_GetSpecialGiftInfoRes().decodeMessage(repeatedKey));
}

TEST(VipWire, RequestsAndTheirReplies) {
    // Shared by three replies, so rewardsHex must follow any change here. 500 is 0x1f4 and gives
    // f4010000, and the -1 fills four bytes with ff.
    const std::vector<ItemInfo> rewards{{1, 500, 0}, {5, 100, -1}};
    const std::string rewardsHex = "0200 01000000 f4010000 00000000 05000000 64000000 ffffffff";
    ExpectBody(GameMSG_C2S_GetVipLevelReward::Of(uint8_t{3}), "03");
    ExpectBody(GameMsg_S2C_GetVipLevelRewardRes::Of(0x04030201u, uint8_t{3}), "01020304 03");
    ExpectBody(GameMsg_C2S_GetDailyVipReward::Of(), "");
    ExpectBody(GameMsg_S2C_GetDailyVipRewardRes::Of(0x04030202u, 0x01020304u), "02020304 04030201");
    ExpectBody(GameMsg_C2S_HideVip::Of(true), "01");
    ExpectBody(GameMsg_S2C_HideVipRes::Of(0x04030203u, true), "03020304 01");
    ExpectBody(GameMsg_C2S_ChangeVIPNameColor::Of(uint8_t{4}), "04");
    ExpectBody(GameMsg_S2C_ChangeVIPNameColorRes::Of(0x04030204u), "04020304");
    ExpectBody(GameMsg_C2S_GetMonthCardInfo::Of(), "");
    ExpectBody(GameMsg_C2S_GetMonthCardDailyRewards::Of(uint8_t{2}), "02");
    ExpectBody(GameMsg_S2C_GetMonthCardDailyRewardsRes::Of(0x04030205u, uint8_t{2}, 0x01020304u, rewards),
               "05020304 02 04030201" + rewardsHex);
    ExpectBody(GameMsg_C2S_GetMonthCardRechargeRewards::Of(uint8_t{1}), "01");
    ExpectBody(GameMsg_S2C_GetMonthCardRechargeRewardsRes::Of(0x04030206u, uint8_t{1}, 3u, rewards),
               "06020304 01 03000000" + rewardsHex);
    ExpectBody(GameMsg_C2S_GetSpecialGiftInfo::Of(), "");
    // The gift is a single record here and not a map entry, so its id 7 appears once, after the
    // list of items.
    ExpectBody(GameMsg_S2C_SyncSpecialGiftRewards::Of(rewards, SpecialGift{7, 0x01020304, 2}),
               rewardsHex + "07 04030201 02000000");
    ExpectBody(GameMsg_C2S_GetChargeInfo::Of(), "");
    ExpectBody(GameMsg_C2S_GetFirstChargeReward::Of(), "");
    ExpectBody(GameMsg_S2C_GetFirstChargeRewardRes::Of(0x04030207u), "07020304");
}

// An order is known by a number and a text, and a cancel repeats both: 1001 is 0x3e9, so e9030000,
// followed by "ab". The reply to the cancel returns the number alone after its code, where 52501
// is 0xcd15.
TEST(VipWire, PurchaseOrders) {
    ExpectBody(GameMsg_C2S_CheckCharge::Of(0x04030201u, "d1", true), "01020304 0200 6431 01");
    ExpectBody(GameMsg_S2C_CheckChargeRes::Of(0u, 1001u, 0x01020304u, "ab"), "00000000 e9030000 04030201 0200 6162");
    ExpectBody(GameMsg_C2S_CancelCharge::Of(1001u, "ab"), "e9030000 0200 6162");
    ExpectBody(GameMsg_S2C_CancelChargeRes::Of(52501u, 1001u), "15cd0000 e9030000");
}

// The claim is one byte, and the reply puts a four-byte code before that same byte, so a refusal
// still names the claim it belongs to.
TEST(VipWire, CumulativeRechargeClaims) {
    ExpectBody(GameMsg_C2S_GetRechargeCumulativeReward::Of(uint8_t(2)), "02");
    ExpectBody(GameMsg_S2C_GetRechargeCumulativeRewardRes::Of(0x04030201u, uint8_t(2)), "01020304 02");
}

// The list of one-byte activity ids comes first, then the recharge's own record, which starts with
// the id again. 360 gems are 0x168 and so 68010000, and the claimed steps close the body as a
// counted list.
TEST_F(ClientVipTest, TheListOfOpenActivitiesCarriesTheCumulativeRecharge) {
    // Activity 4 is the cumulative recharge in the sample activity table.
    auto list = GameMsg_S2C_SyncAllActivityData();
    list.m_listActivityID = {4};
    list.m_rechargeCumulative = {.m_nActivityID = 4, .m_nOpenTime = 0x01020304, .m_nGemNum = 360, .m_setRecord = {1}};
    ExpectBody(list, "0100 04  04 04030201 68010000 0100 01");
}

// The two ids that are numbers stand without quotes; the level, the price and the rest are
// strings. The quotes inside the role's name are escaped, or they would end the string early.
TEST(RechargeOrder, KeepsItsKeysInOrderAndWritesThePriceAsAnInvariantDecimal) {
    const RechargeOrder order{.roleId = 1001,
                              .serverId = 3,
                              .roleName = "Stella \"S\"",
                              .roleLevel = "12",
                              .vipLevel = "2",
                              .configId = "101",
                              .productPrice = RechargeOrder::PriceText(0.99f),
                              .currency = "USD",
                              .callbackUrl = "http://pay/charge",
                              .tradeNo = "t1",
                              .accountId = "77",
                              .goodsId = "gems_60"};
    EXPECT_EQ(
        order.toString(),
        R"({"roleId":1001,"serverId":3,"roleName":"Stella \"S\"","roleLevel":"12","vipLevel":"2","configId":"101",)"
        R"("productPrice":"0.99","currency":"USD","callbackUrl":"http://pay/charge","tradeNo":"t1",)"
        R"("accountId":"77","goodsId":"gems_60"})");

    // A float such as 0.99f is not exactly 0.99, and printing it with more digits would show
    // 0.99000001. The text must be the shortest that names the price, and whole prices carry no
    // decimal point.
    const std::pair<float, const char*> prices[] = {
        {6, "6"}, {0.99f, "0.99"}, {49.99f, "49.99"}, {100, "100"}, {0.1f, "0.1"}};
    for (const auto& [price, text] : prices) EXPECT_EQ(RechargeOrder::PriceText(price), text) << text;
}

}  // namespace
