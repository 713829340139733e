// The lookups whose answers depend on the local player.

#include <gmock/gmock.h>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_exchange_shop.h"
#include "data/tables/Config_t_level.h"
#include "data/tables/Config_t_magazine.h"
#include "data/tables/Config_t_monthcard.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_recharge.h"
#include "data/tables/Config_t_specialgift.h"
#include "engine/base/Error.h"
#include "features/vip/ClientVip.h"
#include "features/vip/MonthCardInfo.h"
#include "features/vip/SpecialGiftChargeInfo.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace Common {
namespace {

using Modules::Clients;
using Testing::ColumnOf;
using testing::ElementsAre;
using Testing::GivenTable;
using testing::IsEmpty;
using enum SexType;

// Gives the stamp in the unsigned form that the records keep their times in, so one helper serves
// the clock and the records alike.
uint32_t At(const char* time) {
    return static_cast<uint32_t>(Utility::ConvertTime::Stamp(DateTime::Parse(time)));
}

// The lookups read the player through Clients() rather than from an argument, so a test calls
// LogIn before it asks, and may log in again to change who is asking.
class PlayerLookups : public Testing::ClientSystemsTest {
protected:
    // Puts in a whole new role info with just the clock and the sex set. A test that leaves out
    // serverTime runs with the clock at 0.
    static void LogIn(SexType sex, uint32_t serverTime = 0) {
        Clients().CPlayer().SetRoleInfo({.ServerTime = static_cast<int32_t>(serverTime), .RoleSex = sex});
    }

    // A reward cell is item,count pairs joined by '|', and an empty cell means no reward. Levels
    // 3, 4 and 65535 have basic rewards for a Boy alone and level 5 for a Girl alone, so the
    // answers for the two never overlap.
    static Config_t_level& GivenLevels() {
        return GivenTable<Config_t_level>(
            {"f_RoleLevel;f_BasicM;f_BasicF;f_AdvancedM", "3;1,3;;", "4;1,4|2,4;;3,4", "5;;9,5;", "65535;1,9;;3,9"});
    }
};

// The two refusals differ in type. Without a login there is no role to read, hence out_of_range.
// With a separate TableSet in scope the thread counts as a server, and LocalSex throws
// Engine::Error although a Girl is logged in.
TEST_F(PlayerLookups, ThereIsNoLocalSexBeforeLoginOrOnAServer) {
    EXPECT_THROW(LocalSex(), std::out_of_range);
    LogIn(Girl);
    const TableSet servers;
    const TableSet::Scope use(servers);
    EXPECT_THROW(LocalSex(), Engine::Error);
}

TEST_F(PlayerLookups, CachedListsFollowALoginAsAnotherRole) {
    // Both references are taken before the first login and used after each one, so the lists have
    // to be chosen by the sex at the time of the call.
    const auto& levels = GivenLevels();
    const auto& magazines =
        GivenTable<Config_t_magazine>({"f_Index;f_MagazineMaleID;f_MagazineFemaleID", "2;1|2;5", "1;2;6"});
    LogIn(Boy);
    EXPECT_THAT(ColumnOf(levels.AllLevelReward(), &Item_t_level::f_RoleLevel), ElementsAre(3, 4, 65535));
    // The items come in row order with repeats kept: 1 and 2 from the row with index 2, then 2
    // again from the row with index 1. Part 2 is in both rows, and the earlier row gives the
    // index.
    EXPECT_THAT(magazines.AllMagazineItemId(), ElementsAre(1, 2, 2));
    EXPECT_EQ(magazines.GetIndexByPartID(2), 2);
    LogIn(Girl);
    EXPECT_THAT(ColumnOf(levels.AllLevelReward(), &Item_t_level::f_RoleLevel), ElementsAre(5));
    EXPECT_THAT(magazines.AllMagazineItemId(), ElementsAre(5, 6));
    // No female cell holds part 2, and 0 is the answer for a part that is not found.
    EXPECT_EQ(magazines.GetIndexByPartID(2), 0);
    // Both is treated differently by the two tables: it has no level rewards, yet it gets the
    // female magazine items.
    LogIn(Both);
    EXPECT_THAT(levels.AllLevelReward(), IsEmpty());
    EXPECT_THAT(magazines.AllMagazineItemId(), ElementsAre(5, 6));
}

TEST_F(PlayerLookups, LevelRewardsFallDueUpToTheHighestLevel) {
    const auto& levels = GivenLevels();
    LogIn(Boy);
    const auto ids = [](const std::vector<ItemInfo>& items) {
        std::vector<uint32_t> itemIds;
        for (const ItemInfo& item : items) itemIds.push_back(item.m_nItemID);
        return itemIds;
    };
    // The first two numbers bound the basic rewards and the last two the advanced ones, each from
    // just above the lower level up to and including the upper. Here that is basic 4 and 5, which
    // gives items 1 and 2 from level 4, and no advanced level at all.
    EXPECT_THAT(ids(levels.GetLevelRewardByLevelDiff(3, 5, 3, 3)), ElementsAre(1, 2));
    // 65535 is the largest 16-bit level, so a 16-bit counter could never step past it. The basic
    // range gives item 1, and the advanced range gives item 3 from level 4 and again from 65535.
    EXPECT_THAT(ids(levels.GetLevelRewardByLevelDiff(5, 65535, 0, 65535)), ElementsAre(1, 3, 3));
    // A lower level equal to or above the upper one is an empty range, not an error.
    EXPECT_THAT(levels.GetLevelRewardByLevelDiff(65535, 65535, 65535, 4), IsEmpty());
}

TEST_F(PlayerLookups, AFinishedFreeLevelRoadCountsDownBeforeItHides) {
    GivenLevels();
    // The 100 is added to LevelRoadGotTime, which is 1000 below: at 1099 the road is still open,
    // at 1100 it is gone.
    GivenTable<Config_t_popular_config>({"f_LevelRoadHideTime", "100"});
    const struct {
        bool paid;
        uint16_t basic, advanced;
        uint32_t now;
        // A Girl's last reward is at level 5, so 5 means finished. Unpaid, the basic level
        // decides; paid, the advanced level alone does, which is why the last case is closed with
        // basic at 0. That case also closes without a countdown.
        bool open, countsDown;
    } cases[] = {
        {false, 4, 5, 2000, true, false}, {false, 5, 0, 1099, true, true},  {false, 5, 0, 1100, false, false},
        {true, 5, 4, 2000, true, false},  {true, 0, 5, 1099, false, false},
    };
    for (const auto& given : cases) {
        LogIn(Girl, given.now);
        auto& road = Clients().CPlayer().LevelRoad();
        road.IsLvRecharege = given.paid;
        road.GotLVBasicReward = given.basic;
        road.GotLVAdvanceReward = given.advanced;
        road.LevelRoadGotTime = 1000;
        // Starts from the opposite of the expected value, so the check below passes only if
        // IsOpenLevelReward has written the flag, in both directions.
        road.IsShowLevelRoadTime = !given.countsDown;
        EXPECT_EQ(road.IsOpenLevelReward(), given.open) << "case " << &given - cases;
        EXPECT_EQ(road.IsShowLevelRoadTime, given.countsDown) << "case " << &given - cases;
    }
}

TEST_F(PlayerLookups, AShopOffersWhatSuitsThePlayer) {
    // Gender 2 suits every player here, while 0 suits the Boy and not Both. Row 4 would suit
    // anyone, and is left out for its type alone.
    const auto& offers =
        GivenTable<Config_t_exchange_shop>({"f_Id;f_Type;f_Gender", "1;1;0", "2;1;1", "3;1;2", "4;2;2"});
    const auto offered = [&] {
        return ColumnOf(offers.GetExchangeItemByType(EExchangeShopType::EExchangeShopType_Roulette),
                        &Item_t_exchange_shop::f_Id);
    };
    LogIn(Boy);
    EXPECT_THAT(offered(), ElementsAre(1, 3));
    LogIn(Both);
    EXPECT_THAT(offered(), ElementsAre(3));
}

TEST_F(PlayerLookups, AMagazineIsClaimableOnceEveryPartCounts) {
    GivenTable<Config_t_magazine>({"f_Index;f_MagazineMaleID", "7;1|2"});
    LogIn(Boy);
    // A Boy needs parts 1 and 2 of magazine 7. One part leaves it Accepted and both make it
    // claimable. The flag of a claimed magazine outranks the parts, so the last record is Received
    // with none listed.
    const std::pair<MagazineInfo, EMagazineRewardState> cases[] = {
        {{7, false, {1}}, EMagazineRewardState::Accepted},
        {{7, false, {1, 2}}, EMagazineRewardState::CanReceive},
        {{7, true, {}}, EMagazineRewardState::Received},
    };
    for (const auto& [record, state] : cases) {
        Clients().CItem().magazineInfoList = {record};
        EXPECT_EQ(Clients().CItem().GetMagazineRewardState(7), state);
    }
}

TEST_F(PlayerLookups, TheFirstBonusIsShownUntilTheProductHasBeenBought) {
    const auto& products = GivenTable<Config_t_recharge>(
        {"f_ID;f_RechargeDiamonds;f_FirstRechargeExtraDiamonds;f_DailyRechargeExtraDiamonds", "1;60;50;6"});
    const Item_t_recharge& pack = *products.GetConfig(1);
    auto& vip = Clients().CVip();
    EXPECT_EQ(vip.GiftDiamond(pack), 50u);
    vip.ChargedIdList.push_back(1);
    // This holds with the product's id already in ChargedIdList, when GiftDiamond has gone from
    // the first bonus of 50 to the daily 6.
    EXPECT_TRUE(vip.CanGetFirstChargeGiftDiamond(pack));
    EXPECT_EQ(vip.GiftDiamond(pack), 6u);
    // AllCount goes by its argument, not by the purchases: 60 + 50 + 6 with the first bonus, 60 +
    // 6 without. It adds both bonuses, where GiftDiamond shows one at a time.
    EXPECT_EQ(products.AllCount(true, pack), 116u);
    EXPECT_EQ(products.AllCount(false, pack), 66u);
}

TEST_F(PlayerLookups, AMonthCardPaysOnceADayUntilTheDayBeforeItEnds) {
    GivenTable<Config_t_monthcard>({"f_CardID", "1", "2"});
    LogIn(Boy, At("2024-03-10 00:30"));
    // A card in the table without a record of the player's pays nothing.
    EXPECT_FALSE(MonthCardInfo::AnyHasReward());
    // Calendar days count, not hours. At 00:30 a reward taken at 23:50 the evening before is due
    // again after 40 minutes, while one taken at 00:10 today is not. A card that ends at 23:00
    // today pays nothing more, though hours are left.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2024-03-11 00:10", "2024-03-09 23:50", true},
        {"2024-03-11 00:10", "2024-03-10 00:10", false},
        {"2024-03-10 23:00", "2024-03-09 23:50", false},
    };
    for (const auto& [expiry, lastTaken, waiting] : cases) {
        Clients().CVip().MonthCardInfoDic[2] = {2, At(expiry), At(lastTaken)};
        EXPECT_EQ(MonthCardInfo::AnyHasReward(), waiting) << expiry << ", " << lastTaken;
    }
}

TEST_F(PlayerLookups, ASpecialGiftsLimitRenewsWithItsPeriod) {
    GivenTable<Config_t_recharge>({"f_ID", "0"});
    GivenTable<Config_t_specialgift>(
        {"f_ID;f_LimitType;f_LimitValue;f_StartTime", "1;1;2;2024-03-01", "2;2;2;2024-03-01"});
    // Made once, before the login and the records, so LeftCount has to look up the clock and the
    // record at each call.
    const auto gifts = SpecialGiftChargeInfo::OfEveryGift();
    // A type 1 record opened exactly 24 hours ago still counts, 2 - 1 = 1, and one second older it
    // no longer does, so 2 are left. Having bought 3 of 2 leaves 0, where a plain unsigned
    // subtraction would wrap to a huge number.
    const std::tuple<uint8_t, const char*, uint32_t, uint32_t> cases[] = {
        {1, "2024-03-09 12:00:00", 1, 1}, {1, "2024-03-09 11:59:59", 1, 2}, {2, "2024-03-01 08:00", 1, 1},
        {2, "2024-02-01 08:00", 1, 2},    {2, "2024-03-01 08:00", 3, 0},
    };
    LogIn(Boy, At("2024-03-10 12:00"));
    for (const auto& [id, opened, bought, left] : cases) {
        Clients().CVip().SpecialGiftInfoDic[id] = {id, At(opened), bought};
        EXPECT_EQ(gifts.at(id).LeftCount(), left) << opened;
        EXPECT_EQ(gifts.at(id).CanBuy(), left != 0) << opened;
    }
}

}  // namespace
}  // namespace Common
