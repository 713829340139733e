#include "features/vip/ClientVip.h"

#include "core/module/ClientSystemManager.h"
#include "features/player/ClientPlayer.h"
#include "features/vip/VipMessages.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"

namespace {

using namespace Modules;
using namespace Modules::Client;
using namespace Modules::Network;
using namespace Testing;

using ClientVipTest = ClientSystemsTest;

TEST_F(ClientVipTest, TheWeeklyRewardIsDueOnlyAfterAWholeWeekAndAtTheCurrentLevel) {
    ClientVip& vip = Clients().CVip();
    Clients().CPlayer().SetRoleInfo({.ServerTime = 1000 + 604800});
    vip.VipDailyRewardCompute();
    EXPECT_EQ(vip.VIPAllRewardCount, 0u) << "level 0 has no red dot";

    vip.VipLevel = 2;
    vip.DailyRewardTime = 1000;
    EXPECT_EQ(vip.GetDailyRewardState(2), GetRewardState::HasGot);
    vip.DailyRewardTime = 999;
    EXPECT_EQ(vip.GetDailyRewardState(2), GetRewardState::NoGet);
    EXPECT_EQ(vip.GetDailyRewardState(1), GetRewardState::NoEnoughLevel);
}

TEST(VipWire, Layouts) {
    using Cards = OrderedMap<uint8_t, MonthCard>;
    using Gifts = OrderedMap<uint8_t, SpecialGift>;
    ExpectBody(GameMsg_S2C_SyncVipData::Of(RoleVipData{3, true, 2, 1200, 9, {1, 2}}),
               "03 01 02 b0040000 09000000 0200 01 02");
    ExpectBody(GameMsg_S2C_GetMonthCardInfoRes::Of(Cards{{2, {2, 3, 4, 5}}}), "0100 02 02 03000000 04000000 05000000");
    ExpectBody(GameMsg_S2C_GetSpecialGiftInfoRes::Of(Gifts{{1, {1, 3, 4}}}), "0100 01 01 03000000 04000000");
    ExpectBody(GameMsg_S2C_GetChargeInfoRes::Of(std::vector<uint32_t>{7}, false, true), "0100 07000000 00 01");
    ExpectBody(GameMsg_S2C_UpdateCharge::Of(0, 7, true, "o", 60, "p"), "00000000 07000000 01 0100 6f 3c000000 0100 70");

    ReadBuffer repeatedKey(FromHex("0200  01 01 00000000 00000000  01 01 00000000 00000000"));
    EXPECT_ANY_THROW(GameMsg_S2C_GetSpecialGiftInfoRes().decodeMessage(repeatedKey));
}

}  // namespace
