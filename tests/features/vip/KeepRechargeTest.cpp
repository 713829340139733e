/*
 * Pins the bytes of the recharge messages, then checks which state each reward gets from the
 * tables, the player's record and the clock. The fixture sets the clock and the tables before a
 * test sends a record through Open, and the results are read back from KeepChargeView. The
 * expected states rest on the rows and on kNow together, so changing either can turn several of
 * them.
 */
#include "features/vip/KeepRecharge.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/DateTime.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_keeprecharge.h"
#include "data/tables/Config_t_activity_keeprecharge_accum.h"
#include "data/tables/Config_t_activity_keeprecharge_day.h"
#include "data/tables/Config_t_activity_keeprecharge_detail.h"
#include "features/activity/ActivityMessages.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"

namespace {

using namespace Common;
using namespace Modules;
using namespace Modules::Network;
using Testing::ExpectBody;
using Testing::GivenTable;

// Numbers go out lowest byte first, so 0x04030201 becomes 01 02 03 04. Its four bytes all differ,
// so a swapped one shows.
TEST(KeepRechargeWire, ClaimsPushAndRecord) {
    ExpectBody(GameMsg_C2S_KeepRecharge_GetAccumDayReward::Of(uint8_t(5)), "05");
    ExpectBody(GameMsg_S2C_KeepRecharge_GetAccumDayRewardRes::Of(0x04030201u), "01020304");
    ExpectBody(GameMsg_C2S_KeepRecharge_GetKeepDayReward::Of(), "");
    ExpectBody(GameMsg_S2C_KeepRecharge_GetKeepDayRewardRes::Of(0x04030202u), "02020304");
    ExpectBody(GameMsg_C2S_KeepRecharge_GetDetailDayReward::Of(uint8_t(9)), "09");
    ExpectBody(GameMsg_S2C_KeepRecharge_GetDetailDayRewardRes::Of(0x04030203u), "03020304");
    ExpectBody(GameMsg_S2C_KeepRecharge_NotifyUpdateInfo::Of(uint8_t(3), uint8_t(2), 0x01020304u), "03 02 04030201");
}

constexpr uint32_t kActivity = 16;
/// The activity ends 4 days and 23:59:59 after this.
const DateTime kNow(2030, 1, 10);

class KeepRecharge : public Testing::ClientSystemsTest {
protected:
    KeepRecharge() {
        // Whole seconds since 1970, here 1,894,233,600, which still fits in an int32_t.
        Clients().CPlayer().SetRoleInfo(
            {.ServerTime = static_cast<int32_t>((kNow - DateTime(1970, 1, 1)).TotalSeconds())});
        GivenTable<Config_t_activity>({"f_ID;f_Type;f_BeginDate;f_EndDate;f_DayBeginDate;f_DayEndDate",
                                       "16;16;2030-01-01 00:00:00;2030-01-14 23:59:59;0;23:59:59"});
        GivenTable<Config_t_activity_keeprecharge>(
            {"f_ActivityID;f_ID;f_CumulativeType;f_GemCondition;f_KeepType;f_KeepDays", "16;1;1;60;1;3"});
        // Accumulated finds a row by its f_Days, not its f_Id. The rows for 7 and 8 days lie on
        // either side of the last total still within reach.
        GivenTable<Config_t_activity_keeprecharge_accum>(
            {"f_ActivityID;f_Id;f_Days;f_MaleRewards", "16;1;3;1,100", "16;2;7;1,200", "16;3;8;1,300"});
        // Day 2 also names task 99, which has no detail row. Task 5 below is the reverse, a detail
        // row that no day names.
        GivenTable<Config_t_activity_keeprecharge_day>({"f_ActivityID;f_Days;f_Type;f_Task", "16;1;1;1|2",
                                                        "16;2;1;3|99", "16;3;1;4", "16;4;1;", "16;5;1;", "16;6;1;",
                                                        "16;7;1;"});
        GivenTable<Config_t_activity_keeprecharge_detail>({"f_ActivityID;f_Id;f_GemCount;f_MaleRewards", "16;1;60;1,10",
                                                           "16;2;300;1,20", "16;3;60;1,30", "16;4;60;1,40",
                                                           "16;5;60;1,50"});
    }

    // Hands the message to its registered processer as a filled struct, so no bytes are decoded on
    // the way.
    static void Open(const ActivityKeepRecharge& record) {
        auto msg = GameMsg_S2C_SyncAllActivityData();
        msg.m_listActivityID = {kActivity};
        msg.m_keepRecharge = record;
        NetworkManager::Instance().FindProcesser(msg.kId)->DispatchMsg(msg);
    }

    static EChargeState Accumulated(uint32_t days) { return KeepChargeView::CumulativeInfoDic()->at(days).State(); }
    static EChargeState Task(uint32_t id) { return KeepChargeView::DailyChargeTaskInfoDic()->at(id).State(); }
};

TEST_F(KeepRecharge, AnAccumulatedDayRewardIsOutOfReachOnlyWhenMoreDaysAreMissingThanLeftTodayIncluded) {
    Open({.m_nAccumDays = 2, .m_m_nUnderwayDay = 2});
    // Four whole days and today are left: 5 missing days can still be made, 6 cannot.
    EXPECT_EQ(Accumulated(7), EChargeState::eNotGet);
    EXPECT_EQ(Accumulated(8), EChargeState::eOutTime);

    Open({.m_nAccumDays = 7, .m_nGotAccumDays = 3, .m_m_nUnderwayDay = 2});
    EXPECT_EQ(Accumulated(3), EChargeState::eHasGot);
    EXPECT_EQ(Accumulated(7), EChargeState::eHaveReward);
}

TEST_F(KeepRecharge, ADaysTasksAreJudgedByTheirOwnDayAndAPastDayKeepsWhatItReached) {
    // Of day 2's two amounts only the later, 70, meets the 60 of task 3. Day 1's 100 covers task 1
    // (60) but not task 2 (300), whose state comes from the claim record alone.
    Open({.m_m_nUnderwayDay = 2,
          .m_setGotDetailDayRecord = {2},
          .m_mapDetailDayRecharge = {{1, 100}, {2, 10}, {2, 70}}});
    auto& days = *KeepChargeView::ChargeTaskDic();
    // The returned lists are dropped: the calls are made for their effect, before the group states
    // are read.
    for (const uint32_t day : {1u, 2u, 3u}) days[day].TaskIndexList();
    EXPECT_THAT(days.at(2).TaskIndexList(), testing::ElementsAre(3)) << "a task the detail table lacks is left out";
    EXPECT_EQ(days.at(2).DayTaskGroupState, EDayTaskGroupState::eOnTime);
    // The group of day 1 is over, yet its task 1 can still be claimed: the two states are judged
    // apart.
    EXPECT_EQ(days.at(1).DayTaskGroupState, EDayTaskGroupState::eOutTime);

    EXPECT_EQ(Task(1), EChargeState::eHaveReward) << "day 1 reached its target and may still be taken";
    EXPECT_EQ(Task(2), EChargeState::eHasGot);
    EXPECT_EQ(Task(3), EChargeState::eHaveReward) << "a later pair of a day replaces the earlier";
    EXPECT_EQ(Task(4), EChargeState::eOutTime) << "day 3 has not come";
    EXPECT_EQ(Task(5), EChargeState::eOutTime) << "no day names it";
}

TEST_F(KeepRecharge, AnActivityWithoutAMainRowKeepsNoOtherActivitysTerms) {
    Open({});
    // Shows that activity 16 did load a row, without which the null after 17 would prove nothing.
    ASSERT_NE(KeepChargeView::MainConfig(), nullptr);
    EXPECT_EQ(KeepChargeView::MainConfig()->KeepDays, 3u);
    KeepChargeView::InitKeepChargeConfig(17);
    EXPECT_EQ(KeepChargeView::MainConfig(), nullptr);
    EXPECT_TRUE(log.TakeError("has no main row"));
}

}  // namespace
