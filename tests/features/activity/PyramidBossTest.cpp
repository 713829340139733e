// What the pyramid and the boss fight keep from one list of open activities to the next: the pyramid's cost item is
// that of the running period, and the boss keeps the blood last pushed for the same fight.
#include <gmock/gmock.h>

#include "commons/player/ClientPlayerClock.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_boss.h"
#include "data/tables/Config_t_activity_pyramid.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/boss/BossMessages.h"
#include "features/activity/boss/BossView.h"
#include "features/activity/pyramid/PyramidShuffle.h"
#include "features/activity/pyramid/PyramidView.h"
#include "net/NetworkManager.h"
#include "tests/commons/items/BagFixture.h"
#include "tests/data/GivenTable.h"

namespace Modules::Client {
namespace {

using namespace Common;
using testing::ElementsAre;
using Testing::GivenTable;

// A fixture that plays the server: each helper builds a message and hands it to the registered
// handler, so the tests read what the handlers left behind through the static views. The message
// types used here need a registered processer, since Dispatch dereferences the lookup's result
// unchecked.
class PyramidAndBoss : public BagFixture {
protected:
    // The clock and the three tables are set before any list is opened. 2030-05-10 lies inside the
    // period of all four activities, so which of them counts as running depends only on the ids a
    // test passes to Open.
    PyramidAndBoss() {
        Clients().CPlayer().Clock().set_SavedServerTime(
            static_cast<int32_t>(Utility::ConvertTime::Stamp(DateTime::Parse("2030-05-10 12:00:00"))));
        // Two pyramid periods paid in different items, and two boss fights.
        GivenTable<Config_t_activity>(
            {"f_ID;f_Type;f_BeginDate;f_EndDate;f_DayBeginDate;f_itemid_list",
             "8;8;2030-05-08 00:00:00;2030-05-20 00:00:00;0;1001", "9;8;2030-05-08 00:00:00;2030-05-20 00:00:00;0;1002",
             "22;22;2030-05-08 00:00:00;2030-05-20 00:00:00;0;", "23;22;2030-05-08 00:00:00;2030-05-20 00:00:00;0;"});
        // The rising prices of 8 and the flat ones of 9 tell the two periods apart. CurCost counts
        // from zero: CurCost(2) is the third price, 3 for activity 8 and 5 for activity 9.
        GivenTable<Config_t_activity_pyramid>(
            {"f_ActivityID;f_DrawCount;f_IsReset", "8;1|2|3|4|5|6|7|8|9|10;1", "9;5|5|5|5|5|5|5|5|5|5;0"});
        // Fight 22 has steps at 800 and 300 so that a pushed 500 falls between them; fight 23 has
        // a single step, so its result has one state instead of two.
        GivenTable<Config_t_activity_boss>({"f_ActivityID;f_RewardID;f_BossBlood;f_RewardBlood;f_DailyAttackCount",
                                            "22;1;1000;800;3", "22;2;1000;300;0", "23;1;1000;900;3"});
    }

    static void Dispatch(auto msg) {
        Network::NetworkManager::Instance().FindProcesser(msg.kId)->DispatchMsg(std::move(msg));
    }
    static void Open(std::vector<uint8_t> ids) {
        auto msg = Network::GameMsg_S2C_SyncAllActivityData();
        msg.m_listActivityID = std::move(ids);
        Dispatch(std::move(msg));
    }
    static void PushBlood(uint32_t blood) {
        auto msg = Network::GameMsg_S2C_SyncActivityBossBlood();
        msg.m_nBossBlood = blood;
        Dispatch(std::move(msg));
    }
    // Lists the steps' states in the dictionary's own order. Without a dictionary the result is
    // empty, so a comparison fails with a readable message instead of a null dereference.
    static std::vector<CellState> Steps() {
        std::vector<CellState> states;
        if (const auto* steps = BossView::ActivityBossDic()) {
            for (const auto& [id, step] : *steps) states.push_back(step.CurState());
        }
        return states;
    }
    static ActivityBoss& Boss() { return Clients().CActivity().ActivityBossData; }
};

TEST_F(PyramidAndBoss, EachPyramidPeriodIsPaidInItsOwnItem) {
    Open({8});
    EXPECT_EQ(PyramidView::CostID(), 1001u);
    EXPECT_EQ(PyramidView::CurCost(2), 3);
    Open({9});
    EXPECT_EQ(PyramidView::CostID(), 1002u) << "the next period's item, not the one first seen";
    EXPECT_EQ(PyramidView::CurCost(2), 5);
    EXPECT_EQ(PyramidView::CurState(), EPyramidState::eDraw);
}

TEST_F(PyramidAndBoss, TheBossKeepsItsBloodAcrossListsOfTheSameFight) {
    using enum CellState;
    Open({22});
    // Open fills in nothing but the ids, so the attack count is written straight into the client's
    // record. It has to be set after Open, and again after each later Open.
    Boss().m_nTotalAttackCount = 1;
    EXPECT_THAT(Steps(), ElementsAre(eNotGet, eNotGet)) << "no blood told yet: nothing reached";
    EXPECT_EQ(BossView::ComputeRpGetRewardNum(), 0u);

    // A step is reached once the blood is at or below its mark: 500 is under 800 but still above
    // 300, so only the first reward is due.
    PushBlood(500);
    EXPECT_THAT(Steps(), ElementsAre(eCanGet, eNotGet));

    // A new list of the same fight: the record is the server's, the blood is the last one pushed.
    Open({22});
    Boss().m_nTotalAttackCount = 1;
    EXPECT_EQ(Boss().m_nBossBlood, 500u);
    EXPECT_THAT(Steps(), ElementsAre(eCanGet, eNotGet));

    // Zero is a real value here, distinct from no blood told yet: it is below both 800 and 300, so
    // both steps are due.
    PushBlood(0);
    Open({22});
    Boss().m_nTotalAttackCount = 1;
    EXPECT_THAT(Steps(), ElementsAre(eCanGet, eCanGet)) << "a boss pushed at 0 stays beaten";

    // Another fight starts without blood.
    Open({23});
    Boss().m_nTotalAttackCount = 1;
    EXPECT_FALSE(Boss().HasBlood);
    EXPECT_THAT(Steps(), ElementsAre(eNotGet));
}

TEST(PyramidRoll, LightsEverySlotLeftOnceAndNeverEndsOnTheFirst) {
    Engine::Random random(7);
    // One generator with a fixed seed serves all rounds, so the orders vary but a failure can be
    // repeated. The list of one slot is there for the edge case: its last element is necessarily
    // its first, which is why the check on the end is skipped for it.
    for (const std::vector<uint32_t> left : {std::vector<uint32_t>{4}, {1, 6}, {0, 2, 3}, {1, 2, 3, 5, 7, 8, 9}}) {
        for (int round = 0; round < 50; ++round) {
            const std::vector<uint32_t> order = UI::Shuffle(left, random);
            EXPECT_TRUE(std::ranges::is_permutation(order, left));
            if (left.size() > 1) EXPECT_NE(order.back(), left.front());
        }
    }
}

}  // namespace
}  // namespace Modules::Client
