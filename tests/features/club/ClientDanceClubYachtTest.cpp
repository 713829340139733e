// The club base's tool chests, their refresh periods and picks, and the yacht's client system: the travel state that
// replies and pushes leave, the lists of the travel tab and the grade scores of a travel stage.
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "dance/MusicData.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "data/tables/Config_t_yacht_place.h"
#include "data/tables/Config_t_yacht_toolchest_refresh.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ToolChestMessages.h"
#include "features/room/ClientRoom.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/room/YachtToolChestData.h"
#include "features/yacht/ClientYacht.h"
#include "features/yacht/YachtEvents.h"
#include "features/yacht/YachtMessages.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::Client {
namespace {

using namespace Network;
using namespace Event;
using testing::ElementsAre;
using Testing::GivenTable;

// Fixture for the club and yacht tests. Messages go in through Push, and the events they raise are
// collected by Hear. At sets the clock, and Travel puts the yacht into a known travel state. The
// role given in the constructor is there before the test body runs.
class YachtClient : public Testing::ClientSystemsTest, public Object {
protected:
    YachtClient() {
        // The period table and At both speak in server time, so the zone is fixed at 8 hours ahead
        // here. The old zone is already saved in the member zone, because member initialisers run
        // before this body, and the destructor puts it back so that later tests are not shifted.
        Utility::ConvertTime::SetServerTimeZone(8 * 3600);
        Clients().CPlayer().SetRoleInfo({.RoleID = 100});
    }
    ~YachtClient() override { Utility::ConvertTime::SetServerTimeZone(zone); }

    // Delivers a server message without a connection: it looks up the processer by the message's
    // id and dispatches a message built from the values. The tests read the results on the next
    // line, so handling has to be finished when this returns. A processer must be registered for
    // Msg, since the lookup result is used directly.
    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    // Records the events of one type from this call on, so call it before the push under test. The
    // vector is shared by the handler and by keep, which makes the returned reference good for the
    // life of the fixture.
    template <class Args>
    std::vector<Args>& Hear() {
        auto heard = std::make_shared<std::vector<Args>>();
        keep.push_back(heard);
        Events().Subscribe<Args>(Bind(this, [heard](const Args& e) { heard->push_back(e); }));
        return *heard;
    }

    /// The server's clock at that time of its day, which runs 8 hours ahead of UTC.
    static void At(int hour, int minute = 0) {
        // The value is in seconds of UTC. Adding 24 hours keeps it positive for hours below 8:
        // 3:00 gives (3 - 8 + 24) * 3600, which is 19:00 UTC and 3:00 of the next server day.
        Clients().CPlayer().Clock().set_SavedServerTime((hour - 8 + 24) * 3600 + minute * 60);
    }

    static ClientDanceClub& Club() { return Clients().CDanceClub(); }
    static ClientYacht& Yacht() { return Clients().CYacht(); }

    // Asks for the travel information before answering, the order a real exchange has. The
    // defaults suit tests that care only for place, stage and score.
    static void Travel(uint8_t place, uint16_t stage, uint32_t score, bool travelled = false, uint8_t fuel = 2) {
        Yacht().SendGetTravelInfo();
        Push<GameMsg_S2C_Yacht_GetTravelInfoRes>(fuel, uint8_t(0), travelled, YachtTravelInfo{place, stage, 7, score});
    }

    const int32_t zone = Utility::ConvertTime::ServerTimeZone();
    // Owns the vectors handed out by Hear. A shared_ptr<void> still destroys the vector by its
    // real type, so one list can hold recorders for different events.
    std::vector<std::shared_ptr<void>> keep;
};

TEST_F(YachtClient, ChestsAreOutInTheirPeriodsAndTheCountDownTakesTheFirstMatchingRow) {
    // Out of order on purpose: the count-down follows the table's order, not the nearest period, and a period that
    // ends before it begins holds no time but still has a start.
    GivenTable<Config_t_yacht_toolchest_refresh>(
        {"f_ID;f_RefreshStartTime;f_RefreshEndTime", "1;19:00;22:00", "2;12:00;14:00:30", "3;23:00;22:00"});
    Club().InitData();
    struct Case {
        int hour, minute;
        bool isOut;
        int32_t left;
    };
    // While a chest is out, the time left runs to the period's end; otherwise it runs to the first
    // row in table order whose start is still ahead. At 11:30 that is row 1 at 19:00, 7.5 hours
    // off, though row 2 starts in half an hour. Starts are inclusive and ends exclusive, as 19:00
    // and 22:00 show. At 23:30 no start is left today, so row 1 counts for tomorrow: 24 - 23.5 +
    // 19 = 19.5 hours.
    for (const Case& c : std::vector<Case>{{11, 30, false, 7 * 3600 + 1800},
                                           {12, 0, true, 2 * 3600 + 30},
                                           {14, 1, false, 5 * 3600 - 60},
                                           {19, 0, true, 3 * 3600},
                                           {22, 0, false, 3600},
                                           {23, 30, false, 19 * 3600 + 1800}}) {
        At(c.hour, c.minute);
        EXPECT_EQ(Club().CheckRefreshTimePoint(), c.isOut) << c.hour << ":" << c.minute;
        EXPECT_EQ(Club().GetRefreshTimeLeft(), c.left) << c.hour << ":" << c.minute;
    }

    GivenTable<Config_t_yacht_toolchest_refresh>({"f_ID;f_RefreshStartTime;f_RefreshEndTime"});
    // The clock still stands at 23:30, so a row kept from the first table would give 19.5 hours
    // again. InitData has to drop the old periods even when the new table has none.
    Club().InitData();
    EXPECT_FALSE(Club().CheckRefreshTimePoint());
    EXPECT_EQ(Club().GetRefreshTimeLeft(), 0);
}

TEST_F(YachtClient, APickCountsAgainstTheVipLimitAndFindsItsChestOrNone) {
    // The sample VIP level 0 allows 5 picks a day.
    EXPECT_EQ(Club().PickToolChestMaxCount(), 5);
    auto& picked = Hear<PickYachtToolChestResEventArgs>();
    Push<GameMsg_S2C_SyncToolChestRefreshPoint>(PickUpPoints{{3, 1}});
    Club().SendPickToolChest(3);
    // The reply carries a result and the rewards but no point, so the client must remember which
    // point it asked for.
    Push<GameMsg_S2C_Yacht_PickToolChestRes>(0u, std::vector<ItemInfo>{{14, 2}});
    ASSERT_EQ(picked.size(), 1u);
    ASSERT_NE(picked[0].YachtToolData, nullptr);
    EXPECT_EQ(picked[0].YachtToolData->point, 3);
    EXPECT_THAT(picked[0].RewardList, ElementsAre(ItemInfo{14, 2}));
    EXPECT_EQ(Club().PickToolChestCurrCount(), 1);
    EXPECT_EQ(Clients().CRoom().GetToolChestDataByPoint(3), nullptr) << "the room let the chest go";

    // The chest at point 3 went with the first pick. The second success still fires the event and
    // still counts, which makes 2 picks, but listeners must cope with a null YachtToolData.
    Club().SendPickToolChest(3);
    Push<GameMsg_S2C_Yacht_PickToolChestRes>(0u, std::vector<ItemInfo>{});
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1].YachtToolData, nullptr) << "a point that is no longer known";

    // Any non-zero result is treated here as a refusal, and neither the event list nor the day's
    // count may move.
    Push<GameMsg_S2C_Yacht_PickToolChestRes>(2389001u, std::vector<ItemInfo>{});
    EXPECT_EQ(picked.size(), 2u) << "a refusal fires nothing";
    EXPECT_EQ(Club().PickToolChestCurrCount(), 2);

    // The server's count of the day overrides the client's, and above the limit nothing may be picked.
    GameMsg_S2C_DanceTroupe_SyncRoleOperation operations;
    // One more than the limit of 5. The pushed value replaces the local count of 2 and is not
    // added to it, so the result is 6 and not 8.
    operations.m_nToolChest = 6;
    NetworkManager::Instance().FindProcesser(operations.kId)->DispatchMsg(operations);
    EXPECT_EQ(Club().PickToolChestCurrCount(), 6);
    EXPECT_FALSE(Club().CanPickToolChest());
}

TEST_F(YachtClient, WithTwoPicksInFlightEachReplyNamesItsOwnChest) {
    auto& picked = Hear<PickYachtToolChestResEventArgs>();
    Push<GameMsg_S2C_SyncToolChestRefreshPoint>(PickUpPoints{{3, 1}, {5, 1}});
    Club().SendPickToolChest(3);
    Club().SendPickToolChest(5);
    // Replies are matched to picks in the order they were sent. Were only the latest point
    // remembered, this first reply would name chest 5 instead of 3.
    Push<GameMsg_S2C_Yacht_PickToolChestRes>(0u, std::vector<ItemInfo>{});
    Push<GameMsg_S2C_Yacht_PickToolChestRes>(0u, std::vector<ItemInfo>{});
    ASSERT_EQ(picked.size(), 2u);
    ASSERT_NE(picked[0].YachtToolData, nullptr);
    EXPECT_EQ(picked[0].YachtToolData->point, 3);
    ASSERT_NE(picked[1].YachtToolData, nullptr);
    EXPECT_EQ(picked[1].YachtToolData->point, 5);
}

TEST_F(YachtClient, RepliesAndPushesReplaceTheTravelAndMoveTheFuel) {
    auto& synced = Hear<YachtSyncTravelInfoEventArgs>();
    // A push before any information installs the record and says nothing moved.
    Push<GameMsg_S2C_Yacht_SyncTravelInfo>(YachtTravelInfo{1, 11, 7, 0});
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_FALSE(synced[0].IsRestPlace || synced[0].IsRestStage);

    // The reply to the request sets the state without firing the sync event. That is why the push
    // after it is found at synced[1]; an extra event here would shift every index below.
    Travel(1, 12, 450, true, 1);
    // A second owner of the current record. It keeps the old object alive after the next push, so
    // its score can be checked afterwards.
    const YachtTravelInfoPtr held = Yacht().CurrYachtTravelInfo;
    EXPECT_TRUE(Yacht().IsTravelled);
    EXPECT_EQ(Yacht().CurrOilCount, 1);

    Push<GameMsg_S2C_Yacht_SyncTravelInfo>(YachtTravelInfo{1, 12, 7, 900});
    EXPECT_FALSE(synced[1].IsRestPlace || synced[1].IsRestStage) << "a score alone";
    EXPECT_EQ(held->m_nCurScore, 450u) << "a record is replaced, never edited";
    // The stage moves from 12 to 13 within place 1. This raises IsRestStage but leaves IsTravelled
    // as the reply set it.
    Push<GameMsg_S2C_Yacht_SyncTravelInfo>(YachtTravelInfo{1, 13, 7, 0});
    EXPECT_TRUE(synced[2].IsRestStage);
    EXPECT_TRUE(Yacht().IsTravelled);
    Push<GameMsg_S2C_Yacht_SyncTravelInfo>(YachtTravelInfo{2, 21, 7, 0});
    EXPECT_TRUE(synced[3].IsRestPlace);
    EXPECT_FALSE(Yacht().IsTravelled) << "a new place has not been travelled";

    // The refuel taken is the reply's, not the one asked for.
    Yacht().SendYachtSupply(1);
    Push<GameMsg_S2C_Yacht_SupplyRes>(0u, uint8_t(2));
    EXPECT_EQ(Yacht().CurrSupplyID, 2);
    EXPECT_EQ(Yacht().CurrOilCount, 2);
    // A failed refuel must leave the last accepted ID at 2, whatever ID the reply carries.
    Push<GameMsg_S2C_Yacht_SupplyRes>(2397001u, uint8_t(3));
    EXPECT_EQ(Yacht().CurrSupplyID, 2);

    // A level push writes the club record.
    auto club = std::make_shared<DanceTroupeInfo>();
    // The club record has to be installed first, because the level push updates fields of a record
    // that already exists.
    Push<GameMsg_S2C_DanceTroupe_SyncInfo>(club);
    Push<GameMsg_S2C_Yacht_NotifyUpdateLevel>(uint16_t(3), 1200u);
    EXPECT_EQ(Clients().CDanceClub().DanceClubInfo->m_nYachtLv, 3);
    EXPECT_EQ(Clients().CDanceClub().DanceClubInfo->m_nYachtExp, 1200u);
}

TEST_F(YachtClient, TravelTapsInARowSendOneRequest) {
    Travel(1, 11, 0, true, 1);
    Yacht().SendYachtTravel(true, 11);
    EXPECT_TRUE(Yacht().IsTravelPending());
    Yacht().SendYachtTravel(false, 11);
    // Two sends came before this, yet one call clears the pending state, so it is a single mark
    // and not a count of taps.
    Yacht().ForgetPendingTravel();
    EXPECT_FALSE(Yacht().IsTravelPending()) << "hiding the window or a lost connection lets the next tap through";
}

TEST_F(YachtClient, PlacesStagesAndPlanMarksFollowTheCurrentPlaceAndStage) {
    // Stages 31 and 32 have no rows here although place 3 lists them below, which sets up the
    // cases of missing configuration.
    GivenTable<Config_t_yacht_travel>({"f_StageID;f_Pattern;f_Difficulty;f_StageScores;f_TargetScore", "11;2;1;1;100",
                                       "12;1;1;3;100", "13;4;1;6;100", "21;1;1;1;100", "22;1;1;1;100"});
    GivenTable<Config_t_yacht_place>({"f_ID;f_Name_old;f_TravelStageID", "1;a;11|12|13", "2;b;21|22", "3;c;31|32"});
    std::vector<YachtTravelPlace> places;
    Yacht().GetYachtTrvelCityList(places);
    EXPECT_TRUE(places.empty()) << "before the travel information";

    Travel(2, 22, 50);
    Yacht().GetYachtTrvelCityList(places);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_TRUE(places[0].isComplete && places[0].isUnLock && !places[0].isSelect);
    EXPECT_TRUE(!places[1].isComplete && places[1].isUnLock && places[1].isSelect);
    EXPECT_TRUE(!places[2].isComplete && !places[2].isUnLock);

    std::vector<YachtTravelStage> stages;
    Yacht().GetYachtTrvelList(1, stages);
    for (const auto& stage : stages) EXPECT_TRUE(stage.isComplete && stage.isUnLock) << "a place behind";
    // The same vector is passed again after holding the stages of place 1. A size of 2 shows that
    // the call replaces the contents and does not append.
    Yacht().GetYachtTrvelList(2, stages);
    ASSERT_EQ(stages.size(), 2u);
    // Within the current place only the current stage is marked unlocked, so a finished stage is
    // complete but not unlocked. In a place already left behind, both marks are set.
    EXPECT_TRUE(stages[0].isComplete && !stages[0].isUnLock);
    EXPECT_TRUE(!stages[1].isComplete && stages[1].isUnLock);
    Yacht().GetYachtTrvelList(3, stages);
    EXPECT_TRUE(!stages[0].isComplete && !stages[0].isUnLock && stages[0].stageConfig == nullptr);

    std::vector<YachtTravelPlan> plan;
    Yacht().GetYachtTravelPlanList(1, plan);
    ASSERT_EQ(plan.size(), 3u);
    // Each mark is the running sum of f_StageScores over the place's total. With 1, 3 and 6 the
    // total is 10, giving 1/10, 4/10 and 10/10.
    EXPECT_FLOAT_EQ(plan[0].va, 0.1f);
    EXPECT_FLOAT_EQ(plan[1].va, 0.4f);
    EXPECT_FLOAT_EQ(plan[2].va, 1.0f);
    EXPECT_TRUE(plan[2].isLast && !plan[1].isLast && plan[0].isUnLock);
    // The total is 0 for this place, and dividing by it would give no usable number. The entries
    // are still listed, with va at 0.
    Yacht().GetYachtTravelPlanList(3, plan);
    EXPECT_FLOAT_EQ(plan[0].va, 0) << "a place without stage rows has no total";
}

TEST_F(YachtClient, AGradeScoreIsTheSongsTotalTimesTheGradesPercentComputedWide) {
    GivenTable<Config_t_dance_bubble>(
        {"f_SEvaluateSection;f_AEvaluateSection;f_BEvaluateSection", "95|100;85|95;x|70"});
    GivenTable<Config_t_yacht_travel>({"f_StageID;f_Pattern;f_Difficulty", "1;2;2", "2;0;2"});
    SongRecord song;
    song.TotalScoreBubble = {100000, 200000, 300000};
    const auto& stages = *Config_t_yacht_travel::Instance();
    EXPECT_EQ(Yacht().GetLevelScore(eDanceGradeLevel::A, *stages.GetConfig(1), song), 0) << "outside a club";

    Push<GameMsg_S2C_DanceTroupe_SyncInfo>(std::make_shared<DanceTroupeInfo>());
    // Difficulty 2 takes the second total, 200000, and grade A takes the first number of its
    // section, 85. That makes 200000 * 85 / 100 = 170000.
    EXPECT_EQ(Yacht().GetLevelScore(eDanceGradeLevel::A, *stages.GetConfig(1), song), 170000);
    EXPECT_EQ(Yacht().GetLevelScore(eDanceGradeLevel::B, *stages.GetConfig(1), song), 0) << "a section that reads 0";
    EXPECT_EQ(Yacht().GetLevelScore(eDanceGradeLevel::A, *stages.GetConfig(2), song), 0) << "no grades for that mode";
    // 30,000,000 * 95 is 2,850,000,000, above the signed 32-bit limit of 2,147,483,647, although
    // the final score fits. The product must therefore be formed in a wider type before the
    // division by 100.
    song.TotalScoreBubble = {0, 30'000'000};
    EXPECT_EQ(Yacht().GetLevelScore(eDanceGradeLevel::S, *stages.GetConfig(1), song), 28'500'000) << "past 32 bits";
    // An empty part in front is skipped, so the first number found is 80.
    EXPECT_EQ(ClientYacht::DecodePercent("|80|90"), 80);
    EXPECT_EQ(ClientYacht::DecodePercent(""), 0);
}

}  // namespace
}  // namespace Modules::Client
