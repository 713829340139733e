/*
 * Feeds hand-made round reports to BubbleCheck and compares its scores with values worked out for
 * one fixed table row. A check carries the combo and the run of burst hits from one Score call to
 * the next, so the order of reports matters and each test starts with a check of its own.
 */
#include "sandbox/dance/BubbleCheck.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/dance/HandWorkedBubbleRow.h"

namespace {

using Common::RankInfo;
using Modules::Network::GameMsg_C2S_SyncRoundScore;

const Common::Item_t_dance_bubble& kRow = Testing::kHandWorkedBubbleRow;

// Builds a report from its judgements; endsBurst marks it as the one that closes a burst, which is
// when the run bonus is paid.
GameMsg_C2S_SyncRoundScore Report(std::vector<RankInfo> ranks, bool endsBurst = false) {
    GameMsg_C2S_SyncRoundScore report;
    report.m_bEndBurst = endsBurst;
    report.m_vectRanks = std::move(ranks);
    return report;
}

// The same judgements as the client's scoring tests, worked out by hand there.
TEST(BubbleCheckTest, FollowsTheComboAcrossReports) {
    Sandbox::BubbleCheck check(kRow);
    EXPECT_EQ(check.Score(Report({{.m_nNodeType = 1, .m_nRank = 5}, {.m_nNodeType = 2, .m_nRank = 4}})), 520);
    EXPECT_EQ(
        check.Score(Report(
            {{.m_nNodeType = 3, .m_nRank = 3}, {.m_nNodeType = 3, .m_nRank = 5}, {.m_nNodeType = 4, .m_nRank = 2}})),
        610);
    // A miss scores 0 and also resets the combo, which only the following report can show.
    EXPECT_EQ(check.Score(Report({{.m_nNodeType = 1, .m_nRank = 1}})), 0);
    // The miss broke the combo.
    EXPECT_EQ(check.Score(Report({{.m_nNodeType = 1, .m_nRank = 5}})), 200);
}

TEST(BubbleCheckTest, PaysTheRunBonusForTheBurstHitsSinceTheLast) {
    Sandbox::BubbleCheck check(kRow);
    EXPECT_EQ(check.Score(Report({{.m_nNodeType = 1, .m_nRank = 5},
                                  {.m_nNodeType = 1, .m_nRank = 5, .m_bBurst = true},
                                  {.m_nNodeType = 3, .m_nRank = 5, .m_bBurst = true},
                                  {.m_nNodeType = 3, .m_nRank = 5, .m_bBurst = true}},
                                 true)),
              2990);
    // The hit gives 220 * 3 / 2 = 330 and the run bonus 500, so 830. Only this one hit earns a
    // bonus, as the three before it were paid by the previous report.
    EXPECT_EQ(check.Score(Report({{.m_nNodeType = 1, .m_nRank = 5, .m_bBurst = true}}, true)), 220 * 3 / 2 + 500);
}

TEST(BubbleCheckTest, ARunOfMoreHitsThanAScoreCanCarryIsWorthTheLargestScore) {
    Sandbox::BubbleCheck check(kRow);
    // As many hits as a frame holds, again and again: a run bonus of 500 each, over five million of them.
    const GameMsg_C2S_SyncRoundScore hits =
        Report(std::vector<RankInfo>(13'000, {.m_nNodeType = 1, .m_nRank = 5, .m_bBurst = true}));
    // 400 reports of 13,000 hits make 5,200,000. Each score must stay above zero, so no single
    // report may wrap round.
    for (int report = 0; report < 400; ++report) EXPECT_GT(check.Score(hits), 0);
    // This report has no hits, so its score is the bonus alone: 5,200,000 * 500 = 2,600,000,000,
    // above the int32_t maximum of 2,147,483,647, and it must be capped instead of turning
    // negative.
    EXPECT_EQ(check.Score(Report({}, true)), std::numeric_limits<int32_t>::max());
}

}  // namespace
