/*
 * Sends activity lists through the network dispatcher and checks what they leave in the client:
 * the open activities, their records and the red dots. Other tests compare messages with
 * hand-written bytes, in which numbers are little-endian and lists begin with a two-byte count.
 * Table rows are put in place before a list is dispatched, so that its ids can be matched to types
 * and dates. The last tests check the daily window and the creation limit as plain functions of a
 * row and a time.
 */
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_bingo.h"
#include "data/tables/Config_t_activity_keeprecharge.h"
#include "data/tables/Config_t_activity_keeprecharge_accum.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/ActivityListMessages.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "features/battlepass/ClientBattlePass.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using Testing::ExpectBody;
using Testing::GivenTable;

// The helpers are static because the systems are reached through shared instances. Open finds the
// handler by the message's id, so a test runs the registered handler and not a shortcut into the
// activity system.
class OpenActivities : public Testing::ClientSystemsTest {
protected:
    static void Open(const GameMsg_S2C_SyncAllActivityData& msg) {
        NetworkManager::Instance().FindProcesser(msg.kId)->DispatchMsg(msg);
    }
    static ClientActivity& Activity() { return Clients().CActivity(); }
    static uint32_t Root(SystemType system) { return Clients().CRedPoint().RootNum(system); }
};

TEST_F(OpenActivities, ThreeBlocksFollowTheirIdsInTheirOrderAndANoticeHasNone) {
    // Activities 5, 6, 10 and 12 of the sample table are the limited buy, bingo, a notice and the battle pass.
    auto msg = GameMsg_S2C_SyncAllActivityData();
    // The notice, 10, stands between two activities that do have blocks, so the bytes show that it
    // takes up an id and nothing else: bingo's block follows straight after the limited buy's.
    msg.m_listActivityID = {5, 10, 6, 12};
    msg.m_limitBuy = {.m_nActivityID = 5, .m_nOpenTime = 0x01020304, .m_mapExchangeData = {{2, {0x0a0b0c0d, 3}}}};
    msg.m_bingo = {.m_nSendCount = 1, .m_bitLighted = 0x0001, .m_setGotReward = {4}};
    msg.m_idolRoad = {
        .Level = 5, .Exp = 0x0190, .GotNormalLv = 2, .GotLuxuryLv = 1, .RefreshTaskCount = 3, .IdolBoxType = 1};
    ExpectBody(msg,
               "0400 05 0a 06 0c"
               "  05 04030201  0100 02 0d0c0b0a 03000000"  // limited buy: offer 2 opened then, bought 3 times
               "  01 01000000  0100 04"                    // bingo: one gift sent, cell 0 lit, reward 4 taken
               "  05 90010000 02 01 03 01");               // battle pass: level 5, 400 experience, claims, a pass

    Clients().CPlayer().SetRoleInfo({.RoleSex = SexType::Boy});
    GivenTable<Common::Config_t_activity_bingo>({"f_ActivityID", "6"});
    Open(msg);
    EXPECT_THAT(Activity().ListOpenActivity(), ElementsAre(5, 10, 6, 12));
    EXPECT_TRUE(Activity().IsTargetAcitivtyOpen(EActivityType::eNotice));
    EXPECT_EQ(Activity().LimitBuyData.m_mapExchangeData.at(2).m_nExchageCount, 3u);
    // The lowest bit becomes the first character, so the tag runs opposite to the written binary
    // number: 0x0001 gives a 1 followed by fifteen zeros.
    EXPECT_EQ(Activity().CurLightTag, "1" + std::string(15, '0')) << "character i is cell i";
    EXPECT_EQ(Clients().CBattlePass().ActivityIdolRoadData.Level, 5);
}

TEST_F(OpenActivities, TwoIdsOfOneTypeKeepTheTypeAtItsFirstPlaceWithTheLaterId) {
    // Rows 30 and 32 share type 12 with the notice, 31, between them, so the result shows both
    // which place and which id the repeated type keeps.
    GivenTable<Common::Config_t_activity>({"f_ID;f_Type;f_EndDate;f_DayBeginDate;f_DayEndDate",
                                           "30;12;2099-01-01 00:00:00;0;0", "31;10;2099-01-01 00:00:00;0;0",
                                           "32;12;2099-01-01 00:00:00;0;0"});
    Clients().CPlayer().SetRoleInfo({.RoleSex = SexType::Boy});
    // The ids are 30, 31 and 32 in hex. Two nine-byte battle pass blocks follow, with levels 5 and
    // 7, and none for the notice; a reader that expected one there would take the second block for
    // it.
    ReadBuffer bytes(Testing::FromHex("0300 1e 1f 20  05 00000000 00 00 00 00  07 00000000 00 00 00 00"));
    auto msg = GameMsg_S2C_SyncAllActivityData();
    msg.decodeMessage(bytes);
    EXPECT_EQ(msg.m_idolRoad.Level, 7) << "both blocks are read into the one record, the later last";
    Open(msg);
    const auto& open = *Activity().CurOpenActivityTypeDic();
    ASSERT_EQ(open.size(), 2u);
    // Id 30 puts the type first and id 32 then replaces only the value, so the type stays ahead of
    // the notice and two entries remain for three ids.
    EXPECT_EQ(open.begin()->first, EActivityType::eBp);
    EXPECT_EQ(open.begin()->second, 32u);
}

TEST_F(OpenActivities, AClosedActivityLeavesNoDotNorAHubCopyBehindAndTheRootsAreListenedToOnce) {
    // This server time falls in 2030, between the row's begin date in 2000 and its end date in
    // 2099, so the activity counts as running.
    Clients().CPlayer().SetRoleInfo({.ServerTime = 1'900'000'000, .RoleSex = SexType::Boy});
    GivenTable<Common::Config_t_activity>(
        {"f_ID;f_Type;f_Activitytype;f_BeginDate;f_EndDate;f_DayBeginDate;f_DayEndDate",
         "16;16;2;2000-01-01 00:00:00;2099-01-01 00:00:00;0;0"});
    GivenTable<Common::Config_t_activity_keeprecharge>(
        {"f_ActivityID;f_ID;f_CumulativeType;f_GemCondition;f_KeepType;f_KeepDays", "16;1;1;60;1;3"});
    GivenTable<Common::Config_t_activity_keeprecharge_accum>(
        {"f_ActivityID;f_Id;f_Days;f_MaleRewards", "16;1;3;1,100"});
    // Counts the callbacks on the root dot. The test compares against the number found beforehand,
    // since other listeners may already be attached.
    const auto subscribers = [] {
        return Clients().CRedPoint().FindSystem(SystemType::KeepCharge)->RootItem->RedPointNumChangeFunction.size();
    };
    const size_t before = subscribers();

    auto open = GameMsg_S2C_SyncAllActivityData();
    open.m_listActivityID = {16};
    open.m_keepRecharge = {.m_nAccumDays = 3, .m_m_nUnderwayDay = 3};
    Open(open);
    // The same list is opened a second time on purpose: the dots must still read 1, and no second
    // listener may be added to the root.
    Open(open);
    EXPECT_EQ(Root(SystemType::KeepCharge), 1u) << "three days charged";
    EXPECT_EQ(Activity().KeepChargeRPNum, 1u);
    EXPECT_EQ(Root(SystemType::ActivityHub), 1u) << "a limited activity's count is copied to the hub's tab";

    // With an empty list the activity is no longer there to be recounted, so its own root and the
    // copy on the hub's tab both have to be brought back to 0.
    Open(GameMsg_S2C_SyncAllActivityData());
    EXPECT_EQ(Root(SystemType::KeepCharge), 0u);
    EXPECT_EQ(Root(SystemType::ActivityHub), 0u);
    EXPECT_EQ(subscribers(), before + 1) << "attached once however many lists came";
}

TEST(ActivityListWire, TheListAskedAgainTheExclusionListAndADancesRewards) {
    ExpectBody(GameMsg_S2C_ActivityTest_GetAllActivity::Of(), "");
    // The request is a single byte. Its answer repeats that byte before a counted list of
    // four-byte ids, and in the reward list below an item takes three four-byte numbers, with -1
    // written as ffffffff.
    ExpectBody(GameMsg_C2S_Activity_GetExclusionList::Of(uint8_t(6)), "06");
    ExpectBody(GameMsg_S2C_Activity_GetExclusionListRes::Of(uint8_t(6), std::vector<uint32_t>{0x10203040}),
               "06 0100 40302010");
    ExpectBody(GameMsg_S2C_Activity_NotifyDanceReward::Of(uint8_t(14), std::vector<ItemInfo>{{7, 1, -1}}),
               "0e 0100 07000000 01000000 ffffffff");
}

TEST(ActivityInfoRules, TheDailyWindowAndItsCountDown) {
    struct Case {
        const char* begin;
        const char* end;
        TimeSpan now;
        bool open;
        int32_t countDown;
    };
    // Both ends of the window are judged to the second: at 12:00:00 it is still open with 0
    // seconds left, and one second later it is closed. A window that ends before it starts does
    // not run over midnight, so 22:00 to 02:00 is closed at 23:00.
    for (const Case& c : std::vector<Case>{
             {"10:00:00", "12:00:00", {10, 0, 0}, true, 7200},
             {"10:00:00", "12:00:00", {11, 30, 0}, true, 1800},
             {"10:00:00", "12:00:00", {12, 0, 0}, true, 0},
             {"10:00:00", "12:00:00", {12, 0, 1}, false, 0},
             {"22:00:00", "02:00:00", {23, 0, 0}, false, 0},
             {"0", "23:59:59", {23, 0, 0}, true, 3599},
             // Open all day and closing at "0", which is no time: it counts to midnight.
             {"0", "0", {23, 0, 0}, true, 3600},
         }) {
        const Common::Item_t_activity row{.f_DayBeginDate = c.begin, .f_DayEndDate = c.end};
        EXPECT_EQ(IsInDayWindow(row, c.now), c.open) << c.begin << "-" << c.end << " at " << c.now.TotalSeconds();
        // A closed window also counts 0, the same as the last open second, so the count-down alone
        // does not tell whether the activity is open.
        EXPECT_EQ(DayCountDownOf(row, c.now), c.countDown) << c.begin << "-" << c.end << " at " << c.now.TotalSeconds();
    }
}

TEST(ActivityInfoRules, ADaysAfterCreationLimitEndsOnTheSecond) {
    const Common::Item_t_activity row{.f_LimitType = Common::EActivityLimitType::eCreatRole, .f_LimitValue = 7};
    constexpr uint32_t kCreated = 1'700'000'000;
    // Seven days are 7 * 86400 = 604800 seconds. The result is signed and not held at zero: one
    // second past the limit gives -1, which callers can tell from the final second's 0.
    for (const auto& [after, left] : std::vector<std::pair<int32_t, int32_t>>{{604799, 1}, {604800, 0}, {604801, -1}})
        EXPECT_EQ(LeftTimeOf(row, kCreated, static_cast<int32_t>(kCreated) + after), left) << after;
}

}  // namespace
}  // namespace Modules::Client
