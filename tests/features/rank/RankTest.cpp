/*
 * Checks the ranking client from request to stored page, and the bytes of its messages. A test
 * sends a request through ClientRank, then plays the server by handing a reply to the processor
 * registered for that message id. The reply updates the rows, own rank and page count, which the
 * test reads back from CRank. Replies carry no page number, so requests and replies have to come
 * in matching order.
 */
#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "features/rank/ClientRank.h"
#include "features/rank/RankEvents.h"
#include "net/NetworkManager.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"

namespace Modules::Client {
namespace {

using namespace Network;
using enum ERankingType;
using Testing::ExpectBody;

class RankClient : public Testing::ClientSystemsTest {
protected:
    // Asks for page 0 and answers at once. The request goes first because the client takes the
    // page of a reply from what it asked for. The player's own value is 7 in every reply.
    static void Page(uint16_t myRank, uint16_t total, std::vector<RankingRowInfo> rows = {}) {
        Clients().CRank().SendGetRankData(ERankingDetailType::ERankingDetailType_Day, ERankingType_Gem,
                                          ClientRank::PerPageMaxCount, 0);
        NetworkManager::Instance()
            .FindProcesser(GameMsg_S2C_Ranking_GetDataRes::kId)
            ->DispatchMsg(GameMsg_S2C_Ranking_GetDataRes::Of(myRank, 7u, total, std::move(rows)));
    }

    static RankingRowInfo Row(ERankingType type, uint16_t rank, uint32_t roleId) {
        RankingRowInfo row{type, rank, 10, {}};
        row.m_aPlayerInfo.m_nRoleID = roleId;
        return row;
    }
};

TEST_F(RankClient, TheLastPageCountsFromZeroAndAnEmptyRankingHasNone) {
    // With 20 rows to a page the last index is (total - 1) / 20 rounded down: 20 rows end on page
    // 0 and 21 on page 1. An empty ranking gives -1, which no real page has.
    for (const auto& [total, last] : {std::pair(0, -1), {1, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}}) {
        Page(0, uint16_t(total));
        EXPECT_EQ(Clients().CRank().TotalPages(), last) << total << " rows";
    }
}

TEST_F(RankClient, APageReplacesTheRowsUnchosenAndAResetKeepsThem) {
    ClientRank& rank = Clients().CRank();
    int pages = 0;
    Object listener;
    Events().Subscribe<Event::GetRankDataEventArgs>(Bind(&listener, [&] { ++pages; }));
    Page(3, 25, {Row(ERankingType_Gem, 1, 5), Row(ERankingType_Gem, 2, 6)});
    rank.CurrRankItemDataList()[0].isSelect = true;
    // Role 6 now stands at index 0, where role 5 was chosen. A choice kept by index would pass to
    // the wrong player. Own rank 0 means not ranked and is shown as text instead of a number.
    Page(0, 25, {Row(ERankingType_Gem, 2, 6)});
    ASSERT_EQ(rank.CurrRankItemDataList().size(), 1u);
    EXPECT_FALSE(rank.CurrRankItemDataList()[0].isSelect);
    EXPECT_EQ(rank.CurrMyRank(), "未上榜");
    Page(3, 25, {});
    EXPECT_EQ(rank.CurrMyRank(), "NO.3");
    EXPECT_EQ(pages, 3) << "an empty page is news too";

    Page(3, 25, {Row(ERankingType_Gem, 1, 5)});
    // The reset forgets the page count, back to -1, while the rows and own value stay until the
    // next reply.
    rank.ResetPageData();
    EXPECT_EQ(rank.TotalPages(), -1);
    EXPECT_EQ(rank.CurrRankItemDataList().size(), 1u);
    EXPECT_EQ(rank.CurrMyValue(), 7u);
}

TEST_F(RankClient, ThePageIsTheOneWhoseRowsCameNotTheLastAskedFor) {
    ClientRank& rank = Clients().CRank();
    for (const int page : {1, 2}) {
        rank.SendGetRankData(ERankingDetailType::ERankingDetailType_Day, ERankingType_Gem, ClientRank::PerPageMaxCount,
                             page);
    }
    // Both requests are out before the first reply. The replies are identical, so neither the
    // row's rank nor the total can tell the pages apart; the order of asking does.
    for (const int page : {1, 2}) {
        NetworkManager::Instance()
            .FindProcesser(GameMsg_S2C_Ranking_GetDataRes::kId)
            ->DispatchMsg(GameMsg_S2C_Ranking_GetDataRes::Of(uint16_t(0), 7u, uint16_t(60),
                                                             std::vector{Row(ERankingType_Gem, 21, 5)}));
        EXPECT_EQ(rank.currPage, page);
    }
}

TEST_F(RankClient, TheHallHoldsOneLeaderOfEachRankingAndLetsTheOldOnesGo) {
    const auto hall = [](std::vector<RankingRowInfo> rows) {
        Clients().CRank().SendGetHallRank(ERankingDetailType::ERankingDetailType_Month);
        NetworkManager::Instance()
            .FindProcesser(GameMsg_S2C_Ranking_GetHallRes::kId)
            ->DispatchMsg(GameMsg_S2C_Ranking_GetHallRes::Of(uint8_t(1), std::move(rows)));
    };
    hall({Row(ERankingType_Gem, 1, 5), Row(ERankingType_VIP, 1, 6), Row(ERankingType_Gem, 1, 7)});
    // This is a reference to the client's own map, so it also shows the result of the second reply
    // further down.
    const auto& entries = Clients().CRank().CurrRankData().generalItemDataDic;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.begin()->second->rankInfo.m_aPlayerInfo.m_nRoleID, 7u) << "the later row of a ranking stays";
    // The extra pointer keeps the old entry alive after the map drops it, so that its avatar can
    // still be checked.
    const TotalRankDataPtr before = entries.begin()->second;
    ASSERT_TRUE(before->character());
    hall({});
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(before->character()) << "a replaced leader's avatar is disposed of";
}

TEST(RankWire, Layouts) {
    ExpectBody(GameMsg_C2S_Ranking_GetHall::Of(uint8_t(1)), "01");
    ExpectBody(GameMsg_C2S_Ranking_GetData::Of(uint8_t(0), ERankingType_GiftValue, uint8_t(20), uint16_t(258)),
               "00 04 14 0201");
    RankingRowInfo row{ERankingType_VIP, 3, 0x01020304, {}};
    // The assignment goes through the base class and fills that part alone; the dance troupe's
    // fields are set separately and follow it on the wire.
    static_cast<PlayerBaseInfo&>(row.m_aPlayerInfo) = PlayerBaseInfo{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
    row.m_aPlayerInfo.m_nDanceTroupeID = 9;
    row.m_aPlayerInfo.m_strDanceTroupeName = "c";
    // Shared by both replies below, since a row has the same layout in each. The zero bytes at its
    // end come from fields left at their defaults.
    const std::string rowHex =
        "02 0300 04030201 11270000 01 02 0301 04 05 06000000 0200 416c 09000000 0100 63 0000 0000 0000";
    ExpectBody(GameMsg_S2C_Ranking_GetHallRes::Of(uint8_t(1), std::vector{row}), "01 0100 " + rowHex);
    ExpectBody(GameMsg_S2C_Ranking_GetDataRes::Of(uint16_t(0), 9u, uint16_t(41), std::vector{row}),
               "0000 09000000 2900 0100 " + rowHex);
}

}  // namespace
}  // namespace Modules::Client
