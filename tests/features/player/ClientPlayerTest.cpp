/*
 * Checks how one ClientPlayer answers questions about balances, the server's clock, photo slots
 * and the level road. The tests put state in through SetRoleInfo, a given config table or the
 * player's own setters and fields, then read the results back. The red dot of the level road lives
 * in CRedPoint, so it has to be recomputed before it is read.
 */
#include "features/player/ClientPlayer.h"

#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_level.h"
#include "features/reddot/ClientRedPoint.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace {

using namespace Modules;
using namespace Modules::Client;
using enum CurrencyType;

class ClientPlayerTest : public Testing::ClientSystemsTest {
protected:
    ClientPlayer& player = Clients().CPlayer();
};

TEST_F(ClientPlayerTest, ADebtPaysForNothingAndPricesInGemsRoundUp) {
    player.SetRoleInfo({.GoldCount = -1, .GemCount = 5});
    EXPECT_FALSE(player.CheckCurrencyEnough(CurrencyType_Gold, 0));
    EXPECT_TRUE(player.CheckCurrencyEnough(CurrencyType_Gem, 5));
    EXPECT_FALSE(player.CheckCurrencyEnough(CurrencyType_Gem, 6));
    EXPECT_FALSE(player.CheckCurrencyEnough(Max, 0));
    EXPECT_EQ(player.CurrencyToGemByCurrencyType(CurrencyType_Gold, 1000), 10u);
    // A gem stands for 100 gold here: 1000 gold is exactly 10 gems, and the one piece left over
    // from 1001 costs an eleventh.
    EXPECT_EQ(player.CurrencyToGemByCurrencyType(CurrencyType_Gold, 1001), 11u);
}

TEST_F(ClientPlayerTest, TheServersClockRunsOnInWholeSeconds) {
    EXPECT_EQ(player.SavedServerTime(), 0);
    player.SetRoleInfo({.ServerTime = 86400 + 100});
    StepSeconds(2.7);
    EXPECT_EQ(player.SavedServerTime(), 86400 + 102);
    // Before a login the time zone is eight seconds.
    EXPECT_EQ(player.GetTodayTime(), 86400 - 8);
}

TEST_F(ClientPlayerTest, TheFirstPhotoOfARoleIsNotLost) {
    EXPECT_EQ(player.GetPhotoMD5(2), "0");
    player.UpdatePhotoMD5(2, "abc");
    // The list has four slots, 0 to 3, so slot 4 is dropped and the list does not grow.
    player.UpdatePhotoMD5(4, "no such slot");
    EXPECT_THAT(player.PhotoList, testing::ElementsAre("0", "0", "abc", "0"));
    EXPECT_FALSE(player.IsHeadMD5(2));
    player.UpdatePhotoMD5(0, "abc");
    EXPECT_TRUE(player.IsHeadMD5(2));
}

TEST_F(ClientPlayerTest, TheFreeTrackOfTheLevelRoadIgnoresPaidRewards) {
    Testing::GivenTable<Config_t_level>(
        {"f_RoleLevel;f_BasicM;f_AdvancedM", "5;1,1;", "10;1,1;", "11;;3,1", "15;;3,1", "20;1,1;"});
    player.SetRoleInfo({.RoleLevel = 12});
    const auto dotAfterTaking = [&](uint16_t basic, uint16_t advanced) {
        player.GotLVBasicReward = basic;
        player.GotLVAdvanceReward = advanced;
        player.SetLevelRoadRedPoint();
        return Clients().CRedPoint().RootNum(SystemType::LevelRoad);
    };
    // From level 12 the next free reward is at 20, hence 8; the rows for 11 and 15 fill the paid
    // column alone.
    EXPECT_EQ(player.GetNextLevelRoad(), 8);
    EXPECT_EQ(dotAfterTaking(5, 0), 1u);
    EXPECT_EQ(dotAfterTaking(10, 0), 0u);

    player.IsLvRecharege = true;
    // With the paid track open the row for 15 counts too: 15 - 12 = 3.
    EXPECT_EQ(player.GetNextLevelRoad(), 3);
    EXPECT_EQ(dotAfterTaking(10, 10), 1u);
    EXPECT_EQ(dotAfterTaking(10, 11), 0u);
}

}  // namespace
