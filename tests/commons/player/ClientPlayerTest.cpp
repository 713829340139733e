/*
 * Drives the local player through SetRoleInfo or a role push and checks what its parts make of it:
 * currencies, clock, guide, photos and level road. Role data has to be set first, because the
 * parts and LocalRole read from it. Time moves only through the fixture's steps, and other
 * systems, such as the party and the red points, are reached through the same Clients().
 */
#include "commons/player/ClientPlayer.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/player/ClientPlayerGuide.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "commons/player/ClientPlayerPhotos.h"
#include "commons/player/RoleMessages.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "data/tables/Config_t_level.h"
#include "features/party/ClientParty.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/reddot/ClientRedPoint.h"

namespace {

using namespace Modules;
using namespace Modules::Client;
using enum CurrencyType;

class ClientPlayerTest : public Testing::ClientSystemsTest {
protected:
    // The base fixture is built before this member, so Clients() is ready when the reference is
    // bound.
    ClientPlayer& player = Clients().CPlayer();
};

TEST_F(ClientPlayerTest, ADebtPaysForNothingAndPricesInGemsRoundUp) {
    player.SetRoleInfo({.GoldCount = -1, .GemCount = 5});
    const ClientPlayerCurrencies& currencies = player.Currencies();
    // Even a price of 0 is refused while the balance is -1, and Max is no currency, so it is
    // refused as well.
    EXPECT_FALSE(currencies.CheckCurrencyEnough(CurrencyType_Gold, 0));
    EXPECT_TRUE(currencies.CheckCurrencyEnough(CurrencyType_Gem, 5));
    EXPECT_FALSE(currencies.CheckCurrencyEnough(CurrencyType_Gem, 6));
    EXPECT_FALSE(currencies.CheckCurrencyEnough(Max, 0));
    // 100 gold make one gem: 1000 gold cost exactly 10, and a single gold more costs an eleventh.
    EXPECT_EQ(currencies.CurrencyToGemByCurrencyType(CurrencyType_Gold, 1000), 10u);
    EXPECT_EQ(currencies.CurrencyToGemByCurrencyType(CurrencyType_Gold, 1001), 11u);
}

TEST_F(ClientPlayerTest, TheServersClockRunsOnInWholeSecondsRoundedDown) {
    // One day and 100 s. With a zone of 8 s the local time is 86508, whose day starts at 86400,
    // which is 86400 - 8 on the server's clock.
    constexpr int32_t kLogin = 86400 + 100;
    ClientPlayerClock& clock = player.Clock();
    EXPECT_EQ(clock.SavedServerTime(), 0);
    player.SetRoleInfo({.ServerTime = kLogin});
    EXPECT_EQ(clock.SavedServerTime(), kLogin);
    // Before a login the time zone is eight seconds.
    EXPECT_EQ(clock.GetTodayTime(), 86400 - 8);
    StepSeconds(0.9);
    EXPECT_EQ(clock.SavedServerTime(), kLogin);
    // The 0.9 s from before still counts: 0.9 + 1.8 = 2.7 gives 2, while 1.8 alone would give 1.
    StepSeconds(1.8);
    EXPECT_EQ(clock.SavedServerTime(), kLogin + 2) << "2.7 s after the login";

    // Each heartbeat sets it anew, ahead or behind.
    for (const int32_t set : {kLogin + 500, kLogin + 10}) {
        // Setting the time also drops the fraction gathered so far; with the earlier 0.7 s left
        // in, 1.5 s more would give 2 and not 1.
        clock.set_SavedServerTime(set);
        EXPECT_EQ(clock.SavedServerTime(), set);
        StepSeconds(1.5);
        EXPECT_EQ(clock.SavedServerTime(), set + 1);
    }
}

TEST_F(ClientPlayerTest, TheCodeBelowTheFeaturesReadsTheRoleItHas) {
    EXPECT_ANY_THROW(LocalRole::RoleID());
    // With no role, id 0 must not pass for the player's own, and it still does not once role 7 is
    // set.
    EXPECT_FALSE(LocalRole::IsSelf(0));
    EXPECT_EQ(LocalRole::BodyPartsOf(SexType::Boy), nullptr);

    player.SetRoleInfo({.ServerTime = 500, .RoleID = 7, .RoleSex = SexType::Girl, .RoleClothData = {3, 4}});
    EXPECT_EQ(LocalRole::RoleID(), 7u);
    EXPECT_TRUE(LocalRole::IsSelf(7));
    EXPECT_FALSE(LocalRole::IsSelf(0));
    EXPECT_EQ(LocalRole::ServerTime(), 500);
    ASSERT_NE(LocalRole::BodyPartsOf(SexType::Girl), nullptr);
    EXPECT_THAT(*LocalRole::BodyPartsOf(SexType::Girl), testing::ElementsAre(3, 4));
    // Body parts are given only for the role's own sex, so the other one yields null.
    EXPECT_EQ(LocalRole::BodyPartsOf(SexType::Boy), nullptr);
    EXPECT_FALSE(LocalRole::HasFinishedGuide());
    player.Guide().FinishStrongGuide = true;
    EXPECT_TRUE(LocalRole::HasFinishedGuide());
}

TEST_F(ClientPlayerTest, TheRolePushHandsThePartyItsGiftValues) {
    Network::GameMsg_S2C_CreateRoleSuc push;
    push.AddPacket(Network::AttributePacket{.role = {.RoleID = 7}});
    push.AddPacket(Network::PlayerInfoPacket{.totalGiftValue = 900, .currentGiftValue = 200, .goldMasterValue = 30});
    // Goes through the processer registered for the message id, the way a received push is
    // handled, so the registration is tested too.
    Network::NetworkManager::Instance().FindProcesser(push.kId)->DispatchMsg(push);

    ASSERT_TRUE(player.RoleInfo());
    EXPECT_EQ(player.RoleInfo()->RoleID, 7u);
    const ClientParty& party = Clients().CParty();
    EXPECT_EQ(party.TotalGiftValue, 900u);
    EXPECT_EQ(party.CurrentGiftValue, 200u);
    EXPECT_EQ(party.GoldMasterValue, 30u);
    // No game server has been chosen here, so the photos cannot be asked for.
    EXPECT_TRUE(log.TakeError("GetPhotoJsonData"));
}

TEST_F(ClientPlayerTest, TheFirstPhotoOfARoleIsNotLost) {
    ClientPlayerPhotos& photos = player.Photos();
    EXPECT_EQ(photos.GetPhotoMD5(2), "0");
    // "0" stands for no photo, and a slot holding it must still take its first hash. Slots run
    // from 0 to 3, so index 4 changes nothing.
    photos.UpdatePhotoMD5(2, "abc");
    photos.UpdatePhotoMD5(4, "no such slot");
    EXPECT_THAT(photos.PhotoList, testing::ElementsAre("0", "0", "abc", "0"));
    EXPECT_FALSE(photos.IsHeadMD5(2));
    photos.UpdatePhotoMD5(0, "abc");
    // Slot 0 is the head photo, and slot 2 matches once both hold the same hash.
    EXPECT_TRUE(photos.IsHeadMD5(2));
}

TEST_F(ClientPlayerTest, TheFreeTrackOfTheLevelRoadIgnoresPaidRewards) {
    // Levels 5, 10 and 20 carry basic rewards, 11 and 15 only advanced ones. The role stands at
    // 12, between them.
    Testing::GivenTable<Config_t_level>(
        {"f_RoleLevel;f_BasicM;f_AdvancedM", "5;1,1;", "10;1,1;", "11;;3,1", "15;;3,1", "20;1,1;"});
    player.SetRoleInfo({.RoleLevel = 12});
    ClientPlayerLevelRoad& road = player.LevelRoad();
    // The two arguments are the highest levels already taken on each track; the red point must be
    // set anew before its number is read.
    const auto dotAfterTaking = [&](uint16_t basic, uint16_t advanced) {
        road.GotLVBasicReward = basic;
        road.GotLVAdvanceReward = advanced;
        road.SetLevelRoadRedPoint();
        return Clients().CRedPoint().RootNum(SystemType::LevelRoad);
    };
    // The next basic reward is at 20, and 20 - 12 = 8. Level 15 is passed over because it pays
    // only on the advanced track.
    EXPECT_EQ(road.GetNextLevelRoad(), 8);
    EXPECT_EQ(dotAfterTaking(5, 0), 1u);
    // Level 11 is reached and untaken, yet lights no dot while the paid track is closed.
    EXPECT_EQ(dotAfterTaking(10, 0), 0u);

    road.IsLvRecharege = true;
    // Now level 15 counts, and 15 - 12 = 3.
    EXPECT_EQ(road.GetNextLevelRoad(), 3);
    // Advanced rewards are taken up to 10, so the one at 11 is waiting; taking it clears the dot.
    EXPECT_EQ(dotAfterTaking(10, 10), 1u);
    EXPECT_EQ(dotAfterTaking(10, 11), 0u);
}

}  // namespace
