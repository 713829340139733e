/*
 * Checks the seven-day event at three levels: the bytes of its messages, the pure rules that turn
 * a record into states, and the running client with its dots, events and remaining time. The rules
 * take everything they judge as arguments, so their tests need no client. The client tests set a
 * role and a clock, open the event with a pushed list, and then read the views after each request
 * and reply. That order matters, because the views work from the last record received and the
 * clock's current value.
 */
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity_sevendays_exchange.h"
#include "data/tables/Config_t_activity_sevendays_task.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/sevendays/SevenDays.h"
#include "features/activity/sevendays/SevenDaysMessages.h"
#include "features/task/TaskMessages.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/Allocations.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using Testing::ExpectBody;

// Ids take one byte, times and counts four bytes with the low byte first: 0x0384, which is 900
// seconds, becomes 84030000. The item's signed -1 becomes ffffffff.
TEST(SevenDaysWire, ClaimsAndTheirReplies) {
    ExpectBody(GameMsg_C2S_GetActivitySevenDaysLoginReward::Of(uint8_t(2)), "02");
    ExpectBody(GameMsg_S2C_GetActivitySevenDaysLoginRewardRes::Of(0u, uint8_t(2)), "00000000 02");
    ExpectBody(GameMsg_C2S_GetActivitySevenDaysOnlineReward::Of(uint8_t(3)), "03");
    ExpectBody(GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes::Of(0x0a0b0c0du, uint8_t(3), 0x0384u),
               "0d0c0b0a 03 84030000");
    ExpectBody(GameMsg_C2S_GetActivitySevenDaysActiveReward::Of(uint8_t(4)), "04");
    ExpectBody(GameMsg_S2C_GetActivitySevenDaysActiveRewardRes::Of(0u, uint8_t(4)), "00000000 04");
    ExpectBody(GameMsg_C2S_ActivitySevenDaysExchange::Of(uint8_t(5)), "05");
    ExpectBody(GameMsg_S2C_ActivitySevenDaysExchangeRes::Of(0u, uint8_t(5), ExchangeData{0x01020304u, 2u},
                                                            ItemInfo{1001, 1, -1}),
               "00000000 05 04030201 02000000  e9030000 01000000 ffffffff");
}

// Unlike the messages above, the list needs the client's systems, because the activity table tells
// which record belongs to an id.
class SevenDaysList : public Testing::ClientSystemsTest {};

TEST_F(SevenDaysList, TheRecordFollowsItsId) {
    // Activity 2 is the seven-day event in the sample activity table.
    auto msg = GameMsg_S2C_SyncAllActivityData();
    msg.m_listActivityID = {2};
    // Each field has a distinct value, so swapped fields would show in the bytes. Sets start with
    // a 16-bit count and keep their given order, {2, 1} giving 0200 02 01, and an empty set is
    // just 0000. An exchange entry is its one-byte id followed by two four-byte numbers.
    msg.m_sevenDays = {.m_nActivityID = 2,
                       .m_nOpenTime = 0x11223344,
                       .m_nLoginDays = 3,
                       .m_setGotLoginRewardID = {1},
                       .m_nOnlineStamp = 0x100,
                       .m_nOnlineTime = 0x258,
                       .m_setGotOnlineRewardID = {},
                       .m_setGotActiveRewardID = {2, 1},
                       .m_nUnlockTaskIndex = 2,
                       .m_mapExchangeData = {{4, {0x200, 1}}}};
    ExpectBody(msg,
               "0100 02"
               " 02 44332211 03 0100 01 00010000 58020000 0000 0200 0201 02"
               " 0100 04 00020000 01000000");
}

TEST(SevenDayRules, LoginDaysTimeOnlineAndStamps) {
    // Three login days with day 2 taken cover all the outcomes: 1 and 3 are due, 2 is taken and 4
    // is not reached. Only the first online reward is taken.
    const ActivitySevenDays record{.m_nLoginDays = 3, .m_setGotLoginRewardID = {2}, .m_setGotOnlineRewardID = {1}};
    using enum ActivitySevenDaysState;
    EXPECT_EQ(SevenDayRules::LoginDayState(record, 1), HasReward);
    EXPECT_EQ(SevenDayRules::LoginDayState(record, 2), HasGot);
    EXPECT_EQ(SevenDayRules::LoginDayState(record, 3), HasReward);
    EXPECT_EQ(SevenDayRules::LoginDayState(record, 4), NoEnough);
    EXPECT_EQ(SevenDayRules::LoginDayState({}, 1), NoEnough) << "before any list";

    // The arguments after the record are the time online, the time needed and the reward's id.
    // With 700 seconds, the first is taken, the second needs 600 and is due, and the third needs
    // 1800.
    EXPECT_EQ(SevenDayRules::OnlineState(record, 700, 600, 1), OnLineRewardCellState::HasGotReward);
    EXPECT_EQ(SevenDayRules::OnlineState(record, 700, 600, 2), OnLineRewardCellState::HasReward);
    EXPECT_EQ(SevenDayRules::OnlineState(record, 700, 1800, 3), OnLineRewardCellState::NoMeetConditions);

    // The time online is the recorded time plus what has passed since the stamp: 500 + (1200 -
    // 1000) = 700, and 500 + (990 - 1000) = 490.
    const ActivitySevenDays measured{.m_nOnlineStamp = 1000, .m_nOnlineTime = 500};
    EXPECT_EQ(SevenDayRules::OnlineTime(measured, 1200), 700u);
    EXPECT_EQ(SevenDayRules::OnlineTime(measured, 990), 490u) << "a clock a little behind the stamp counts back";

    // Having been taken is asked first, then the amount held against the amount needed. Exactly
    // enough, 10 of 10, is enough.
    EXPECT_EQ(SevenDayRules::StampState(false, 9, 10), StampType::NoEnough);
    EXPECT_EQ(SevenDayRules::StampState(false, 10, 10), StampType::NoReceived);
    EXPECT_EQ(SevenDayRules::StampState(true, 3, 10), StampType::HasReceived)
        << "a stamp taken stays taken when the player later holds less";
}

TEST(SevenDayRules, OffersByTheirLimits) {
    const ExchangeData once{.m_nOpenTime = 0, .m_nExchageCount = 1};
    // More exchanges than the limit allows: 3 - 5 in unsigned numbers would wrap to a huge count,
    // so the number left has to stop at 0.
    const ExchangeData over{.m_nOpenTime = 0, .m_nExchageCount = 5};
    // A null data pointer means that the offer was never exchanged. Whether the last exchange was
    // today comes in as sameDay, so the zero times in the records above play no part.
    struct Case {
        const char* what;
        uint32_t limitType, limit;
        const ExchangeData* data;
        bool sameDay;
        uint32_t held;
        ExchangeState state;
        uint32_t left;
    };
    using enum ExchangeState;
    // With limit type 1 an exchange from another day no longer counts, so the whole limit is back
    // and only the price, always 10 here, decides. With type 2 the day is irrelevant. In the last
    // row, type 0, the state and the number left are worked out separately: one exchange is enough
    // for SoldOut, while 9 - 1 leaves 8.
    for (const Case& c : std::vector<Case>{
             {"never exchanged", 1, 1, nullptr, false, 10, CanExchange, 1},
             {"too little to pay", 1, 1, nullptr, false, 9, NoEnough, 1},
             {"daily, used up today", 1, 1, &once, true, 10, SoldOut, 0},
             {"daily, used up yesterday", 1, 1, &once, false, 10, CanExchange, 1},
             {"daily, yesterday, too little", 1, 1, &once, false, 0, NoEnough, 1},
             {"whole event, used up", 2, 1, &once, false, 10, SoldOut, 0},
             {"whole event, more than allowed", 2, 3, &over, true, 10, SoldOut, 0},
             {"whole event, one left", 2, 2, &once, false, 10, CanExchange, 1},
             {"other limit, any exchange", 0, 9, &once, true, 10, SoldOut, 8},
         }) {
        EXPECT_EQ(SevenDayRules::OfferState(c.limitType, c.limit, c.data, c.sameDay, c.held, 10), c.state) << c.what;
        EXPECT_EQ(SevenDayRules::LeftCount(c.limitType, c.limit, c.data, c.sameDay), c.left) << c.what;
    }
}

TEST(SevenDayRules, TaskIdsKeepTheirOrderOnce) {
    // The empty entry, the repeated 603 and the unreadable x are dropped, and the rest keep the
    // order of first appearance instead of being sorted. ParseData has to run before m_taskIds is
    // read.
    Common::Item_t_activity_sevendays_task day{.f_Days = 1, .f_MaleLoginRewards = "603|601||603|x|602"};
    day.ParseData();
    EXPECT_THAT(day.m_taskIds, ElementsAre(603u, 601u, 602u));
}

// Gives every test a role created an hour before the client's clock, with no event open until a
// test calls Open.
class SevenDaysClient : public Testing::ClientSystemsTest {
protected:
    SevenDaysClient() {
        Clients().CPlayer().SetRoleInfo({.RoleSex = SexType::Girl, .CretaeRoleTime = kCreated});
        Clients().CPlayer().Clock().set_SavedServerTime(kNow);
    }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    /// Measured now, with nothing online yet.
    static void Open(ActivitySevenDays record) {
        // Overwrites whatever stamp the caller gave. With the stamp equal to the clock, no time
        // has passed online, so online rewards add nothing to the dot counts the tests expect.
        record.m_nOnlineStamp = kNow;
        auto msg = GameMsg_S2C_SyncAllActivityData();
        msg.m_listActivityID = {2};
        msg.m_sevenDays = record;
        Push<GameMsg_S2C_SyncAllActivityData>(msg);
    }

    static ClientActivity& Activity() { return Clients().CActivity(); }
    static uint32_t Dots() { return Clients().CRedPoint().RootNum(SystemType::ActivitySevenDay); }

    static constexpr int32_t kCreated = 1'700'000'000;
    static constexpr int32_t kNow = kCreated + 3600;
};

TEST_F(SevenDaysClient, ALoginDayTakenLeavesTheOthersDue) {
    Open({.m_nLoginDays = 3});
    EXPECT_EQ(Dots(), 3u);

    std::vector<uint8_t> taken;
    Object listener;
    // The listener runs inside the Push below, so the check in it sees the state at the moment of
    // the event. A handler that raised the event before updating the record would fail here,
    // though the checks after the Push would pass.
    Events().Subscribe<Event::GetSevenDaysLoginRewardResEventArgs>(
        Bind(&listener, [&](const Event::GetSevenDaysLoginRewardResEventArgs& e) {
            taken.push_back(e.RewardID);
            EXPECT_EQ(SevenDaysView::GetInfo(2)->State(), ActivitySevenDaysState::HasGot)
                << "recorded before it is told";
        }));
    Activity().SendGetActivitySevenDaysLoginReward(2);
    Push<GameMsg_S2C_GetActivitySevenDaysLoginRewardRes>(0u, uint8_t(2));
    EXPECT_THAT(taken, ElementsAre(2));
    EXPECT_EQ(Dots(), 2u);

    // Day 3 is refused and must stay due, so it can be asked for again.
    Activity().SendGetActivitySevenDaysLoginReward(3);
    Push<GameMsg_S2C_GetActivitySevenDaysLoginRewardRes>(670001u, uint8_t(3));
    EXPECT_THAT(taken, ElementsAre(2)) << "a refusal changes nothing";
    EXPECT_EQ(SevenDaysView::GetInfo(3)->State(), ActivitySevenDaysState::HasReward);
}

// The sample event lasts seven days: the rest of the server's day, and the whole days that the role's 24-hour days
// since its creation an hour ago leave, so that it ends at a server midnight.
TEST_F(SevenDaysClient, TheEventEndsAtTheServersMidnightAfterItsLastDay) {
    Open({});
    ClientPlayerClock& clock = Clients().CPlayer().Clock();
    // Gives the midnight that ends the server's day containing the given second. It also moves the
    // shared clock there, which is why the loop below sets the clock again before it reads the
    // time left.
    const auto midnightAfter = [&clock](int32_t seconds) {
        clock.set_SavedServerTime(seconds);
        return clock.GetTodayTime() + 86400;
    };
    const int32_t lastDayEnds = midnightAfter(kCreated + 6 * 86400);
    // On the creation day the rest of today and six whole days remain, seven in all; a day later
    // it is five whole days. A second before the last midnight, 1 is left. The last case lies on
    // the day after the end: the rest of that day minus 86400 is the time since the last midnight,
    // negated, so the result goes below zero instead of stopping there.
    const struct {
        int32_t now;
        int32_t left;
    } cases[] = {
        {kNow, midnightAfter(kNow) - kNow + 6 * 86400},
        {kCreated + 86400, midnightAfter(kCreated + 86400) - kCreated - 86400 + 5 * 86400},
        {lastDayEnds - 1, 1},
        {lastDayEnds - 3600, 3600},
        {kCreated + 7 * 86400 + 10, midnightAfter(kCreated + 7 * 86400 + 10) - (kCreated + 7 * 86400 + 10) - 86400},
    };
    for (const auto& [now, left] : cases) {
        clock.set_SavedServerTime(now);
        EXPECT_EQ(SevenDaysView::LeftTime(), left) << now - kCreated;
    }
}

TEST_F(SevenDaysClient, OffersShowInTheirOrderAndAnExchangeIsRecorded) {
    // The ids run against the indexes, so sorting by id would give a different list. Offers 8 and
    // 10 share index 1, which requires a sort that keeps equal entries in table order.
    Testing::GivenTable<Common::Config_t_activity_sevendays_exchange>(
        {"f_ExchangeID;f_Index;f_LimitType;f_LimitValue;f_MaterialItem", "7;3;2;1;42,1", "8;1;2;1;42,1", "9;2;2;1;42,1",
         "10;1;2;1;42,1"});
    std::vector<uint32_t> order;
    for (const auto& offer : SevenDaysView::ActivityExchangeDic()) order.push_back(offer.ExchangeID());
    EXPECT_THAT(order, ElementsAre(8u, 10u, 9u, 7u)) << "by index, equal ones in the table's order";

    Open({});
    Activity().SendGetActivitySevenDaysExchange(9);
    // The reply brings the new record with one exchange, which uses up the limit of 1 for the
    // whole event. The state is SoldOut and not NoEnough, although the test gives the role none of
    // item 42 to pay with.
    Push<GameMsg_S2C_ActivitySevenDaysExchangeRes>(0u, uint8_t(9), ExchangeData{uint32_t(kNow), 1u}, ItemInfo{});
    EXPECT_EQ(SevenDaysView::ExchangeInfo(9)->EexchangeState(), ExchangeState::SoldOut);
    EXPECT_EQ(SevenDaysView::ExchangeInfo(9)->LeftCount(), 0u);
}

// The server pushes a task's progress at any moment, as time online goes by in a dance round, and the event's dots are
// counted again after each push: one that changes no dot takes no memory once they have been counted.
TEST_F(SevenDaysClient, ATasksProgressCountsTheDotsAgainWithoutTakingMemory) {
    // Where allocations are not counted, the difference below would prove nothing, so the test is
    // skipped instead of passing.
    if (!Testing::CountsAllocations()) GTEST_SKIP() << "allocations are not counted in this build";
    Open({});
    const auto task = [](uint16_t id, ETaskState state, uint32_t progress) {
        return GameMsg_S2C_Task_UpdateRes::Of(std::vector<TaskInfo>{{id, static_cast<uint8_t>(state), progress}});
    };
    // A task of the first day and one of the second, begun.
    const auto begun = static_cast<uint8_t>(ETaskState::ETaskState_Accepted);
    // Both tasks must be known before an update for them arrives. Neither is completed yet, so the
    // single dot expected after the first update comes from task 601 alone.
    Push<GameMsg_S2C_Task_SyncList>(std::vector<TaskInfo>{{601, begun, 0}, {604, begun, 0}}, TaskDayInfo{});
    const auto firstDone = task(601, ETaskState::ETaskState_Completed, 1);
    const auto secondGoesOn = task(604, ETaskState::ETaskState_Accepted, 1);
    const auto secondDone = task(604, ETaskState::ETaskState_Completed, 2);
    // The messages are built and the handler is looked up beforehand, so that between the two
    // readings of the counter nothing runs but the dispatch itself.
    IMsgProcesser& tasks = *NetworkManager::Instance().FindProcesser(GameMsg_S2C_Task_UpdateRes::kId);
    // This first update may take memory, since it counts the dots with a finished task for the
    // first time. Measuring before it would also include that one-time cost.
    tasks.DispatchMsg(firstDone);
    EXPECT_EQ(Dots(), 1u);

    // Task 604 only moves from 0 to 1 and stays accepted, so no dot changes, yet the dots are
    // counted again. A temporary container or string in that count would make the difference
    // non-zero.
    const uint64_t before = Testing::AllocationCount();
    tasks.DispatchMsg(secondGoesOn);
    EXPECT_EQ(Testing::AllocationCount() - before, 0u);
    EXPECT_EQ(Dots(), 1u);
    tasks.DispatchMsg(secondDone);
    EXPECT_EQ(Dots(), 2u) << "each day's task done shows on its own day";
}

}  // namespace
}  // namespace Modules::Client
