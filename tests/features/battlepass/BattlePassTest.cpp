/*
 * Checks the battle pass from its wire format and season tables up to claiming and buying. The
 * activity list message brings in the pass state, and later pushes move its level, claim marks and
 * pass kind. BpSeason is tested on its own with small tables, while the client tests use the
 * sample tables and also count the red dots. A claim is sent before its reply is pushed, because
 * the reply acts on the state of that moment.
 */
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity_idolroad_const.h"
#include "data/tables/Config_t_activity_idolroad_level.h"
#include "features/activity/ActivityMessages.h"
#include "features/battlepass/BattlePassEvents.h"
#include "features/battlepass/ClientBattlePass.h"
#include "features/battlepass/IdolRoadMessages.h"
#include "features/vip/VipEvents.h"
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

// Result codes take four bytes, lowest first, and levels one byte. The claim request has an empty
// body: it names no level, so it covers whatever is due.
TEST(BattlePassWire, RequestsRepliesAndTheLevelPush) {
    ExpectBody(GameMsg_C2S_ActivityIdolRoad_GetReward::Of(), "");
    ExpectBody(GameMsg_S2C_ActivityIdolRoad_GetRewardRes::Of(670802u), "523c0a00");
    ExpectBody(GameMsg_C2S_ActivityIdolRoad_BuyLevel::Of(uint8_t(3)), "03");
    ExpectBody(GameMsg_S2C_ActivityIdolRoad_BuyLevelRes::Of(0x04030201u), "01020304");
    ExpectBody(GameMsg_S2C_ActivityIdolRoad_UpdateLvel::Of(uint8_t(7), 0x00010203u), "07 03020100");
    ExpectBody(GameMsg_C2S_ActivityIdolRoad_RefreshTask::Of(uint16_t(0x0192)), "9201");
    ExpectBody(GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes::Of(0u, uint16_t(0x0193)), "00000000 9301");
}

class ActivityList : public Testing::ClientSystemsTest {};

TEST_F(ActivityList, RecordsFollowTheirIdsAndAnIdTheTableLacksEndsTheList) {
    // Activity 10 is a notice and 12 the battle pass, in the sample activity table.
    auto msg = GameMsg_S2C_SyncAllActivityData();
    msg.m_listActivityID = {10, 12};
    msg.m_idolRoad = {
        .Level = 5, .Exp = 0x0190, .GotNormalLv = 2, .GotLuxuryLv = 1, .RefreshTaskCount = 3, .IdolBoxType = 1};
    ExpectBody(msg, "0200 0a 0c  05 90010000 02 01 03 01");

    // The three ids come before the first record, so 0a has to be read past even though it is
    // dropped; otherwise the battle pass record would start one byte early and its level would not
    // be 5. The unknown id fe ends the list after 12, and the trailing ffff causes no failure.
    ReadBuffer bytes(Testing::FromHex("0300 0c fe 0a  05 90010000 02 01 03 01  ffff"));
    auto read = GameMsg_S2C_SyncAllActivityData();
    EXPECT_TRUE(Engine::Guarded("reading", [&] { read.decodeMessage(bytes); })) << "the connection stays";
    EXPECT_THAT(read.m_listActivityID, ElementsAre(12)) << "what came before is kept, the rest passed over";
    EXPECT_EQ(read.m_idolRoad.Level, 5);
    EXPECT_TRUE(log.TakeWarning("activity 254 is not in the activity table"));
}

TEST_F(ActivityList, TheLevelComesFromTheTotalExperience) {
    GivenTable<Common::Config_t_activity_idolroad_level>(
        {"f_ActivityID;f_Level;f_Exp", "7;1;0", "7;2;100", "7;3;300", "8;1;10"});
    GivenTable<Common::Config_t_activity_idolroad_const>({"f_ActivityID;f_RefreshPirce", "7;0|20|50"});
    BpSeason season;
    season.InitBpConfig(7, SexType::Girl);
    // The level is the highest one whose threshold the total has reached: 299 is still level 2,
    // 300 is level 3, and 5000 stays at 3 because no higher row exists.
    for (const auto& [exp, level] :
         std::vector<std::pair<uint32_t, uint32_t>>{{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}}) {
        EXPECT_EQ(season.GetTargetLevel(exp), level) << exp;
    }
    EXPECT_EQ(season.GetNextLevelExp(1), 100u);
    EXPECT_EQ(season.GetNextLevelExp(2), 300u);
    EXPECT_EQ(season.GetNextLevelExp(3), 0u) << "the top";
    // The argument is a zero-based index into the price list 0|20|50, so 2 gives 50 and 3 is past
    // the end.
    EXPECT_EQ(season.CostNum(0), 0u);
    EXPECT_EQ(season.CostNum(2), 50u);
    EXPECT_EQ(season.CostNum(3), 0u) << "past the last price";

    // The levels switch to activity 8, whose first one needs 10, so 5 gives level 0. The prices
    // stay those of activity 7.
    season.InitBpConfig(8, SexType::Girl);
    EXPECT_EQ(season.GetTargetLevel(5), 0u) << "below the first level";
    ASSERT_NE(season.BpConfig(), nullptr) << "an activity without constants keeps the last ones";
    EXPECT_EQ(season.BpConfig()->RefTaskPrice.size(), 3u);
}

class BattlePassClient : public Testing::ClientSystemsTest {
protected:
    BattlePassClient() { Clients().CPlayer().SetRoleInfo({.RoleSex = SexType::Boy}); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    /// The battle pass of the sample tables, at that state.
    static void Open(ActivityIdolRoad state) {
        auto msg = GameMsg_S2C_SyncAllActivityData();
        msg.m_listActivityID = {12};
        msg.m_idolRoad = state;
        Push<GameMsg_S2C_SyncAllActivityData>(msg);
    }

    static ClientBattlePass& BattlePass() { return Clients().CBattlePass(); }
    static uint32_t ClaimDots() { return Clients().CRedPoint().RootNum(SystemType::Bp); }
};

TEST_F(BattlePassClient, TheClaimListsWhatIsDueBeforeTheLevelsMove) {
    // The sample battle pass has no normal reward at level 7.
    Open({.Level = 8, .GotNormalLv = 5, .GotLuxuryLv = 7, .IdolBoxType = 1});
    // Normal rewards are claimed up to 5, which leaves 6, 7 and 8, and 7 has none. Advanced ones
    // are claimed up to 7, which leaves level 8; its two items make a single dot.
    EXPECT_EQ(ClaimDots(), 1u + 2u) << "the advanced rewards of level 8, and the normal ones of 6 and 8";

    std::vector<size_t> listed;
    Object listener;
    // The listener builds the list while the event fires. The claim marks must still be the old
    // ones then, 5 and 7; had they already moved to 8, nothing would be due and the list would be
    // empty.
    Events().Subscribe<Event::BPOneKeyGetRewardEventArgs>(Bind(&listener, [&] {
        bool hasLuxury = false;
        listed.push_back(BattlePass().BPRewardList(hasLuxury).size());
        EXPECT_TRUE(hasLuxury);
    }));
    BattlePass().SendActivityIdolRoadGetReward();
    Push<GameMsg_S2C_ActivityIdolRoad_GetRewardRes>(0u);
    EXPECT_THAT(listed, ElementsAre(2u + 2u)) << "two normal rewards and level 8's two advanced ones";
    EXPECT_EQ(BattlePass().ActivityIdolRoadData.GotNormalLv, 8);
    EXPECT_EQ(BattlePass().ActivityIdolRoadData.GotLuxuryLv, 8);
    EXPECT_EQ(ClaimDots(), 0u);
}

TEST_F(BattlePassClient, ARefusedClaimChangesNothingAndWithoutAPassTheAdvancedRewardsWait) {
    Open({.Level = 3, .GotNormalLv = 0});
    EXPECT_EQ(ClaimDots(), 3u);
    BattlePass().SendActivityIdolRoadGetReward();
    Push<GameMsg_S2C_ActivityIdolRoad_GetRewardRes>(670802u);
    EXPECT_EQ(BattlePass().ActivityIdolRoadData.GotNormalLv, 0);

    // The refused claim must not block a new one. This success moves the normal mark to level 3
    // but leaves the advanced mark at 0, so those rewards are not lost if a pass is bought later.
    BattlePass().SendActivityIdolRoadGetReward();
    Push<GameMsg_S2C_ActivityIdolRoad_GetRewardRes>(0u);
    EXPECT_EQ(BattlePass().ActivityIdolRoadData.GotNormalLv, 3);
    EXPECT_EQ(BattlePass().ActivityIdolRoadData.GotLuxuryLv, 0) << "no pass";
}

TEST_F(BattlePassClient, ABoughtPassIsRecordedByItsKind) {
    Open({.Level = 2});
    // Product 4001 gives kind 1 and 4003 kind 2. The state carries over between rounds, so 1001
    // expecting 2 shows that a product outside the battle pass leaves the kind alone.
    for (const auto& [product, box] : std::vector<std::pair<uint32_t, uint8_t>>{{4001, 1}, {4003, 2}, {1001, 2}}) {
        Events().FireNow(nullptr, Event::ChargeOrderResEventArgs::Create(
                                      GameMsg_S2C_UpdateCharge::Of(0u, product, false, "", 0u, "")));
        EXPECT_EQ(BattlePass().ActivityIdolRoadData.IdolBoxType, box) << product;
    }
    Push<GameMsg_S2C_ActivityIdolRoad_UpdateLvel>(uint8_t(4), 350u);
    EXPECT_EQ(BattlePass().ActivityIdolRoadData.Level, 4);
    EXPECT_EQ(ClaimDots(), 1u + 4u);
}

}  // namespace
}  // namespace Modules::Client
