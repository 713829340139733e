// The rules that the club's windows apply to what they show and send, each over a table of cases.
#include <gtest/gtest.h>

#include "core/utility/ConvertTime.h"
#include "features/club/ui/UI_ApplySettingWnd.h"
#include "features/club/ui/UI_DanceBase_EventCtrl.h"
#include "features/club/ui/UI_DanceBase_InfoCtrl.h"
#include "features/club/ui/UI_DanceBase_MemberCtrl.h"
#include "features/club/ui/UI_DanceBase_PostCtrl.h"
#include "features/club/ui/UI_DanceClubArcadeCtrl.h"
#include "features/club/ui/UI_DanceClubMailWnd.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::UI {
namespace {

// StepLevel reads the typed text, adds the step and keeps the sum within 1 to 999, so 999 + 1
// stays 999 and 1 - 1 stays 1. Text without a number gives 1 for either step, just as if it
// counted as 0: 0 + 1 is 1, and 0 - 1 is raised to 1.
TEST(ClubApplySetting, TheStepButtonsKeepTheLevelBetweenOneAnd999) {
    struct Case {
        std::string input;
        int step;
        int level;
    };
    for (const Case& c : std::vector<Case>{{"998", 1, 999}, {"999", 1, 999}, {"1", -1, 1}, {"5", -1, 4},
                                           {"abc", -1, 1}, {"abc", 1, 1}, {"", 1, 1}}) {
        EXPECT_EQ(UI_ApplySettingWnd::StepLevel(c.input, c.step), c.level) << c.input << " " << c.step;
    }
}

TEST(ClubInformation, TheBuildingBarIsFullAtTheTopLevel) {
    EXPECT_FLOAT_EQ(UI_DanceBase_InfoCtrl::LevelProgress(250, 500), 0.5f);
    EXPECT_FLOAT_EQ(UI_DanceBase_InfoCtrl::LevelProgress(0, 500), 0);
    // A need of 0 has to be answered before dividing, since 700 / 0 is no usable share of the bar.
    EXPECT_FLOAT_EQ(UI_DanceBase_InfoCtrl::LevelProgress(700, 0), 1) << "nothing more is needed";
}

TEST(ClubRecords, TenRecordsAPageAndNoEmptyLastPage) {
    // Pages count from 0, so a full page must not open another: 20 records end on page 1, 21 would
    // start page 2. No records still give page 0, which (records - 1) / 10 would miss because an
    // unsigned 0 - 1 wraps around.
    for (const auto [records, lastPage] : std::vector<std::pair<size_t, uint32_t>>{
             {0, 0}, {1, 0}, {10, 0}, {11, 1}, {20, 1}, {25, 2}, {30, 2}}) {
        EXPECT_EQ(UI_DanceBase_EventCtrl::LastPage(records), lastPage) << records;
    }
}

TEST(ClubLuckyDraw, TheReelsStopOnSymbolsThatFitTheOutcome) {
    using Result = std::array<int, 3>;
    EXPECT_EQ(UI_DanceClubArcadeCtrl::ResultOf(3, {2, 0, 1}, 0), (Result{2, 2, 2})) << "the grand prize";
    EXPECT_EQ(UI_DanceClubArcadeCtrl::ResultOf(1, {1, 2, 0}, 0), (Result{1, 2, 0})) << "all different";
    EXPECT_EQ(UI_DanceClubArcadeCtrl::ResultOf(7, {1, 2, 0}, 2), (Result{1, 1, 1})) << "any other level";
    for (int odd = 0; odd < 3; ++odd) {
        // Outcome 2 is a pair: the first symbol, 0, fills two reels, the second symbol, 2, goes on
        // the reel named by the last argument, and the third symbol, 1, appears nowhere.
        const Result reels = UI_DanceClubArcadeCtrl::ResultOf(2, {0, 2, 1}, odd);
        for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(reels[reel], reel == odd ? 2 : 0) << odd << " " << reel;
    }
}

TEST(ClubMembers, AVoteForANewLeaderOpensOnceTheLeaderHasBeenAwayLongEnough) {
    constexpr int64_t kNow = 10 * 86400;
    DanceTroupeMember leader;
    leader.m_nOfflineTime = static_cast<uint32_t>(kNow - 3 * 86400);
    EXPECT_TRUE(UI_DanceBase_MemberCtrl::MayCampaign(leader, kNow, 3)) << "3.0 days";
    // 8640 seconds are a tenth of a day, so the absence shrinks from 3.0 to 2.9 days. Whole days
    // must not be rounded up.
    leader.m_nOfflineTime += 8640;
    EXPECT_FALSE(UI_DanceBase_MemberCtrl::MayCampaign(leader, kNow, 3)) << "2.9 days";
    // An offline time of 0 would read as ten days away at kNow, so the online flag has to decide
    // before the times are compared.
    leader.m_nOfflineTime = 0;
    leader.m_bOnline = true;
    EXPECT_FALSE(UI_DanceBase_MemberCtrl::MayCampaign(leader, kNow, 3)) << "online, however long ago";
}

TEST(ClubPosts, ARightIsHeldWhereItsBinaryDigitIsOne) {
    using enum eJurisdiction;
    const std::vector<eJurisdiction> all{UpdatePost, AssignPost, SendMail, KickMember, ReplyApply, Rename,
                                         UpdateAnnouncement};
    for (const eJurisdiction right : all) EXPECT_FALSE(UI_CellPost::HasRight(0, right));
    // 22 is 10110.
    for (const eJurisdiction right : all) {
        const bool held = right == AssignPost || right == SendMail || right == ReplyApply;
        EXPECT_EQ(UI_CellPost::HasRight(22, right), held) << int(right);
    }
    // Even with all digits set, None is not a right anyone can hold, so HasRight needs more than a
    // plain digit test here.
    EXPECT_FALSE(UI_CellPost::HasRight(~0u, None));
}

TEST(ClubMail, ALeadingTemplateMarkIsTakenOffWhatPlayersWrite) {
    // Marks are removed until the text no longer starts with one; a single pass would leave
    // "@@1twice" from the second case. A mark further inside stays as written.
    for (const auto& [written, sent] : std::vector<std::pair<std::string, std::string>>{
             {"@@1Free gems", "Free gems"}, {"@@1@@1twice", "twice"}, {"Meet at @@1", "Meet at @@1"}, {"", ""}}) {
        EXPECT_EQ(UI_DanceClubMailWnd::PlayerText(written), sent) << written;
    }
}

}  // namespace
}  // namespace Modules::UI
