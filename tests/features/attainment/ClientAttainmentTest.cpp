/*
 * Checks achievements and titles from the bytes of their messages up to the red dots and display
 * order they lead to. The wire tests compare encoded bodies, while the fixture tests push messages
 * into the client and read ClientAttainment, the red point tree and the fired events. Progress
 * comes either as a full state or as statistics from which the client works out completions and
 * points itself. Claim replies name no achievement, so they depend on the requests sent before
 * them.
 */
#include "features/attainment/ClientAttainment.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_title.h"
#include "features/attainment/AttainmentEvents.h"
#include "features/attainment/AttainmentMessages.h"
#include "features/attainment/ui/UI_AttainmentPreview.h"
#include "features/room/RoomEvents.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace Modules::Client {
namespace {

using namespace Network;
using Common::EAttainmentEvent;
using Common::EAttainmentType;
using testing::ElementsAre;
using Testing::ExpectBody;
using Stats = Engine::OrderedMap<uint8_t, uint32_t>;

constexpr uint32_t kSelf = 100;

class AttainmentClient : public Testing::ClientSystemsTest {
protected:
    AttainmentClient() { Clients().CPlayer().SetRoleInfo({.RoleID = kSelf}); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    // The list starts with an entry whose config is null. GetAllTitle has to drop it before
    // filling the list, or the loop below would dereference that null. The pairs keep the order
    // GetAllTitle produced, so callers can check sorting as well as content.
    static std::vector<std::pair<uint16_t, ETitleStatus>> Listed(bool owned, bool unowned) {
        std::vector<TitleData> list{{nullptr, ETitleStatus::Max}};
        Clients().CAttainment().GetAllTitle(list, owned, unowned);
        std::vector<std::pair<uint16_t, ETitleStatus>> shown;
        for (const TitleData& title : list) shown.emplace_back(title.config->f_TitleID, title.titleStatus);
        return shown;
    }

    // Reads a node's count through its callback. Both count and listener last only for this call,
    // so the result is what was reported while registering; with no report it stays 0.
    static uint32_t Dots(const std::string& key) {
        uint32_t count = 0;
        Object listener;
        Clients().CRedPoint().RedPointCallBack(
            SystemType::AttainmentSystem, key,
            Bind(&listener, [&count](const RedPointInfo& node) { count = node.CachePointNum; }));
        return count;
    }
};

// The sample achievements: dancing counts targets 1, 10 and 100 for 10, 20 and 50 points; the dance category's point
// rewards open at 20, 50 and 100 points; the growth category's at 10 and 30.
constexpr auto kDancers = static_cast<uint8_t>(EAttainmentEvent::EAttainmentEvent_Dancers);
constexpr auto kDance = static_cast<uint8_t>(EAttainmentType::EAttainmentType_Dance);
constexpr auto kGrowth = static_cast<uint8_t>(EAttainmentType::EAttainmentType_RoadGrowth);

// Numbers are little-endian and each map starts with a two-byte entry count. Statistics keep the
// order they were added in, so key 6 is written before key 5. The full state writes points
// claimed, points total, achievements and statistics, in that order; an achievement is its id, the
// claimed flag and the completion time.
TEST(AttainmentWire, Layouts) {
    ExpectBody(GameMsg_S2C_Attainment_UpdateStatistics::Of(Stats{{6, 10}, {5, 0x01020304}}),
               "0200 06 0a000000 05 04030201");
    GameMsg_S2C_Attainment_SyncInfo sync;
    sync.m_mapGotPoint[1] = 20;
    sync.m_mapTotalPoint[1] = 30;
    sync.m_mapAttainment[0x0104] = {true, 0x01020304};
    sync.m_mapStatistics[6] = 1;
    ExpectBody(sync, "0100 01 14000000  0100 01 1e000000  0100 0401 01 04030201  0100 06 01000000");
    ExpectBody(GameMsg_C2S_Attainment_GetReward::Of(uint16_t(0x0104)), "0401");
    ExpectBody(GameMsg_C2S_Attainment_GetPointReward::Of(uint8_t(1), 0x0201u), "01 01020000");
    ExpectBody(GameMsg_S2C_Attainment_GetRewardRes::Of(563602u), "92990800");
    ExpectBody(GameMsg_S2C_Attainment_GetPointRewardRes::Of(0u), "00000000");
}

TEST_F(AttainmentClient, ACountCompletesWhatItReachesAtOnceAndAddsTheirPoints) {
    ClientAttainment& book = Clients().CAttainment();
    Clients().CPlayer().Clock().set_SavedServerTime(5000);
    // A single count of 10 reaches the targets 1 and 10, so both complete at server time 5000 and
    // add 10 + 20 = 30 points. That passes the category reward at 20 but not the one at 50.
    Push<GameMsg_S2C_Attainment_UpdateStatistics>(Stats{{kDancers, 10}});
    const AttainmentGroupPtr group = book.GetAttGroupData(kDancers);
    ASSERT_EQ(group->DataList.size(), 3u);
    EXPECT_EQ(group->DataList[0]->CompleteTime, 5000u);
    EXPECT_EQ(group->DataList[1]->CompleteTime, 5000u);
    EXPECT_FALSE(group->DataList[2]->IsCompleted());
    EXPECT_EQ(group->GetNextData(), group->DataList[2]);
    EXPECT_EQ(book.GetTotalPoint(kDance), 30u);
    EXPECT_EQ(Dots("AttainmentSystem_Tag_EventKey6"), 2u);
    EXPECT_EQ(Dots("AttainmentSystem_Tag_1"), 3u) << "two achievements and the reward at 20 points";

    // The clock moves on so that completing an achievement a second time would show as 6000. The
    // push also carries event 250, which has no bearing on the dance points.
    Clients().CPlayer().Clock().set_SavedServerTime(6000);
    Push<GameMsg_S2C_Attainment_UpdateStatistics>(Stats{{kDancers, 4}, {250, 7}});
    EXPECT_EQ(group->DataList[1]->CompleteTime, 5000u) << "a lower count undoes nothing";
    EXPECT_EQ(book.GetTotalPoint(kDance), 30u);
    // 500 passes the last target, 100, which adds its 50 points to the 30. The two finished
    // earlier must not be added again.
    Push<GameMsg_S2C_Attainment_UpdateStatistics>(Stats{{kDancers, 500}});
    EXPECT_EQ(book.GetTotalPoint(kDance), 80u);
    EXPECT_EQ(group->GetNextData(), group->DataList[2]) << "with every target reached, the last one stays next";
}

TEST_F(AttainmentClient, TheFullStateMarksRewardsUpToTheClaimedMarkAndTheSharedLeafHoldsTheLastCategory) {
    ClientAttainment& book = Clients().CAttainment();
    GameMsg_S2C_Attainment_SyncInfo sync;
    // Category 99 and achievement 999 ride along with the known ones and must not disturb them. In
    // the dance category 50 points are claimed, so the rewards at 20 and 50 count as taken and the
    // one at 100 stays open. Growth has no claimed entry, so both of its rewards are open.
    sync.m_mapTotalPoint = {{kDance, 100}, {kGrowth, 30}, {99, 5}};
    sync.m_mapGotPoint = {{kDance, 50}, {99, 5}};
    sync.m_mapAttainment = {{4, {false, 700}}, {5, {true, 800}}, {999, {false, 1}}};
    sync.m_mapStatistics = {{kDancers, 12}};
    NetworkManager::Instance().FindProcesser(sync.kId)->DispatchMsg(sync);

    const auto claimed = [&](uint8_t type) {
        std::vector<bool> got;
        for (const auto& reward : book.GetPointData(type)->PointList) got.push_back(reward->IsGotReward);
        return got;
    };
    EXPECT_THAT(claimed(kDance), ElementsAre(true, true, false));
    EXPECT_THAT(claimed(kGrowth), ElementsAre(false, false));
    EXPECT_EQ(book.GetAttGroupData(kDancers)->GetStatisticsCount(), 12u);
    EXPECT_TRUE(book.GetAttData(4)->AnyUnclaimed());
    EXPECT_FALSE(book.GetAttData(5)->AnyUnclaimed());
    EXPECT_EQ(Dots("AttainmentSystem_Tag_1"), 2u) << "achievement 4 and the reward at 100";
    EXPECT_EQ(Dots("AttainmentSystem_Tag_5"), 2u);
    // Each of the two categories has 2 dots, yet the total reads 2 and not 4: the leaf is
    // overwritten by a category's count rather than summed.
    EXPECT_EQ(Dots("AttainmentSystem_Tag_Total"), 2u) << "the growth category comes last";
}

TEST_F(AttainmentClient, EachClaimReplyIsBookedToItsOwnRequestInSendingOrder) {
    ClientAttainment& book = Clients().CAttainment();
    GameMsg_S2C_Attainment_SyncInfo sync;
    sync.m_mapTotalPoint = {{kDance, 60}};
    sync.m_mapAttainment = {{1, {false, 700}}, {4, {false, 700}}};
    NetworkManager::Instance().FindProcesser(sync.kId)->DispatchMsg(sync);
    std::vector<uint16_t> told;
    Object listener;
    Events().Subscribe<Event::AttainmentGetRewardResEventArgs>(
        Bind(&listener, [&](const Event::AttainmentGetRewardResEventArgs& event) { told.push_back(event.AttID); }));

    // The reply holds just a result code, so it is matched to the oldest request still waiting.
    // The first reply settles achievement 1 and the refusal settles 4, leaving it unclaimed and
    // firing no event.
    book.SendMsgGetReward(1);
    book.SendMsgGetReward(4);
    Push<GameMsg_S2C_Attainment_GetRewardRes>(0u);
    EXPECT_TRUE(book.GetAttData(1)->IsGotReward);
    EXPECT_FALSE(book.GetAttData(4)->IsGotReward);
    Push<GameMsg_S2C_Attainment_GetRewardRes>(563603u);
    EXPECT_FALSE(book.GetAttData(4)->IsGotReward) << "a refusal changes nothing";
    EXPECT_THAT(told, ElementsAre(1));

    // Point rewards are matched the same way: with two requests waiting, one success marks the
    // reward at 20 and leaves the one at 50 open.
    book.SendMsgGetPointReward(kDance, 20);
    book.SendMsgGetPointReward(kDance, 50);
    Push<GameMsg_S2C_Attainment_GetPointRewardRes>(0u);
    const auto& rewards = book.GetPointData(kDance)->PointList;
    EXPECT_TRUE(rewards[0]->IsGotReward);
    EXPECT_FALSE(rewards[1]->IsGotReward);
}

TEST_F(AttainmentClient, TheListPutsTheWornTitleFirstThenTheOwnedThenTheRestEachBySortWeight) {
    Testing::GivenTable<Common::Config_t_title>(
        {"f_TitleID;f_TitleName_old;f_SortWeight", "1;a;5", "2;b;1", "3;c;3", "4;d;2", "5;e;9"});
    // The first value is the worn title, the list the owned ones. Title 5 leads despite the
    // largest weight, 9. Within the other groups smaller weights go first: 3 (weight 3) before 1
    // (weight 5), then 2 (1) before 4 (2).
    Push<GameMsg_S2C_Title_Update>(uint16_t(5), std::vector<TitleInfo>{{1, 0}, {3, 0}, {5, 0}});
    using enum ETitleStatus;
    EXPECT_THAT(Listed(true, true), ElementsAre(std::pair(uint16_t(5), Equiped), std::pair(uint16_t(3), UnEquiped),
                                                std::pair(uint16_t(1), UnEquiped), std::pair(uint16_t(2), NotGod),
                                                std::pair(uint16_t(4), NotGod)));
    EXPECT_THAT(Listed(true, false), ElementsAre(std::pair(uint16_t(5), Equiped), std::pair(uint16_t(3), UnEquiped),
                                                 std::pair(uint16_t(1), UnEquiped)));
    EXPECT_THAT(Listed(false, true), ElementsAre(std::pair(uint16_t(2), NotGod), std::pair(uint16_t(4), NotGod)));
    EXPECT_TRUE(Listed(false, false).empty());
    EXPECT_EQ(Clients().CAttainment().OwnedTitleCount(), 3u);
}

TEST_F(AttainmentClient, TitlesGainedAfterTheMainScreenShowedAreNewUntilLookedAt) {
    ClientAttainment& titles = Clients().CAttainment();
    // Only the title dots count in the attainment tree here.
    const auto dots = [] { return Clients().CRedPoint().RootNum(SystemType::AttainmentSystem); };
    Push<GameMsg_S2C_Title_Update>(uint16_t(0), std::vector<TitleInfo>{{1, 0}});
    EXPECT_TRUE(titles.newTitleList.empty()) << "the login's titles are not news";

    titles.IsTipsNewTitle = true;
    // Title 1 was owned before this push, so title 2 alone is new. The second number of a title is
    // its expiry time.
    Push<GameMsg_S2C_Title_Update>(uint16_t(0), std::vector<TitleInfo>{{1, 0}, {2, 500}});
    EXPECT_THAT(titles.newTitleList, ElementsAre(2));
    EXPECT_EQ(dots(), 1u);
    EXPECT_EQ(titles.GetTitleInfoById(2)->m_nExpireTime, 500u);

    titles.RemoveNewTitle(2);
    EXPECT_TRUE(titles.newTitleList.empty());
    EXPECT_EQ(dots(), 0u);
}

TEST_F(AttainmentClient, RemovingTheWornTitleTakesItOffAndTellsTheScene) {
    ClientAttainment& titles = Clients().CAttainment();
    titles.IsTipsNewTitle = true;
    Push<GameMsg_S2C_Title_Update>(uint16_t(2), std::vector<TitleInfo>{{1, 0}, {2, 500}});
    std::vector<std::pair<uint32_t, uint16_t>> told;
    Object listener;
    // Subscribing after the update keeps the putting on of title 2 out of the record, so the one
    // event expected is its removal, with title 0 meaning none worn.
    Events().Subscribe<Event::SyncChangeEquipedTitleEventArgs>(Bind(
        &listener,
        [&](const Event::SyncChangeEquipedTitleEventArgs& event) { told.emplace_back(event.RoleID, event.TitleID); }));
    Push<GameMsg_S2C_Title_Remove>(std::vector<uint16_t>{2});
    EXPECT_EQ(titles.EquipTitle, 0u);
    EXPECT_FALSE(titles.IsOwnedTitle(2));
    EXPECT_THAT(titles.newTitleList, ElementsAre(1)) << "the removed title lost its dot";
    EXPECT_THAT(told, ElementsAre(std::pair(kSelf, uint16_t(0))));
}

TEST(AttainmentPointRewards, OnlyTheFirstReachedUntakenOneIsOfferedAndTakenOnesGoLast) {
    const Common::Item_t_attainment_reward rows[] = {{.f_Points = 100}, {.f_Points = 200}, {.f_Points = 300}};
    ClientAttainmentPoint points{.TotalPoint = 250};
    // The rewards are built from pointers to the rows, so rows must outlive points.
    for (const auto& row : rows) points.PointList.push_back(std::make_shared<ClientAttainmentPointReward>(&row));
    const auto shownPoints = [&] {
        std::vector<uint32_t> shown;
        for (const auto& reward : UI::UI_AttainmentPreview::SortedForShow(points)) shown.push_back(reward->NeedPoint());
        return shown;
    };
    EXPECT_EQ(UI::UI_AttainmentPreview::TargetOf(points), 100u);
    points.UpdateGotState(100);
    EXPECT_EQ(UI::UI_AttainmentPreview::TargetOf(points), 200u);
    EXPECT_THAT(shownPoints(), ElementsAre(200, 300, 100));
    // Claiming up to 300 marks all three rewards even though the total is 250, since the mark is
    // not checked against the points. TargetOf then returns 0 for nothing to offer, while
    // GetNextTarget ignores claims and looks for the first need above 250.
    points.UpdateGotState(300);
    EXPECT_EQ(UI::UI_AttainmentPreview::TargetOf(points), 0u) << "all taken";
    EXPECT_EQ(points.GetNextTarget()->NeedPoint(), 300u) << "the first that the points do not reach";
}

TEST(TitleWire, Layouts) {
    ExpectBody(GameMsg_C2S_Title_Equip::Of(uint16_t(3)), "0300");
    ExpectBody(GameMsg_S2C_Title_Remove::Of(std::vector<uint16_t>{2, 5}), "0200 0200 0500");
    ExpectBody(GameMsg_S2C_Title_EquipRes::Of(56402u), "52dc0000");
}

}  // namespace
}  // namespace Modules::Client
