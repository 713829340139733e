/*
 * Drives the shared GuideState over two small tables and reads back which guide and step it shows.
 * A test queues a guide, by id for the main chain or by window for a free guide, then steps it
 * with MoveNext and compares. The instance outlives each test, so the fixture gives the tables
 * first and then resets the state. The reward test goes to the guide table directly, whose answer
 * depends on the player's current role.
 */
#include "commons/guide/GuideState.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace {

using namespace Modules;
using Modules::UI::UIFlag;
using testing::ElementsAre;

class GuideStateTest : public Testing::ClientSystemsTest {
protected:
    GuideStateTest() {
        Testing::GivenTable<Config_t_guid_step>({"f_StepId;f_ClickID;f_Sign", "11;a;1", "12;b;0", "13;c;1", "21;d;0",
                                                 "31;e;0", "41;f;0", "42;g;1", "51;h;0"});
        // Through f_NextID the main chain runs 1, 7, 8, and the 0 of guide 8 ends it. Guides 1000
        // and 1001 both name ui_bag, and 1004 names a window that does not exist.
        Testing::GivenTable<Config_t_main_guid>({"f_ID;f_StepID;f_RewardM;f_RewardF;f_NextID;f_UIFlag", "1;11;;;7;",
                                                 "7;11|12;1,5;2,6;8;", "8;12||13|12;;;0;", "1000;21;;;0;ui_bag",
                                                 "1001;31;;;0;ui_bag", "1002;41|42;3,1;3,1;0;UI_Mall",
                                                 "1003;51;;;0;ui_rank", "1004;51;;;0;no_such_window"});
        state.Reset();
    }

    /// The guide and step that the state shows now, as "guide:step".
    std::string Shown() const {
        // CurStepInfo can be null, which shows as a dash.
        return std::to_string(state.CurMainGuideID) + ":" +
               (state.CurStepInfo ? std::to_string(state.CurStepInfo->ID) : "-");
    }

    GuideState& state = GuideState::Instance();
};

TEST_F(GuideStateTest, TheMainChainRunsThroughEachGuidesStepsOnceAndHoldsTheLast) {
    std::vector<uint32_t> steps;
    for (const Item_t_guid_step* step : Config_t_main_guid::Instance()->CurGuidStepDic(8))
        steps.push_back(step->f_StepId);
    EXPECT_THAT(steps, ElementsAre(12, 13)) << "empty pieces and repeats are passed over";

    state.SetMainGuidNavQueue(7);
    std::vector<std::string> shown{Shown()};
    std::vector<bool> taken;
    // The moves go 7:11 to 7:12 (true), to 8:12 (false), to 8:13 (true), and then stay (false). So
    // false means that a guide ended, not that the shown step is unchanged.
    for (int i = 0; i < 4; ++i) {
        taken.push_back(state.MoveNext());
        shown.push_back(Shown());
    }
    EXPECT_THAT(shown, ElementsAre("7:11", "7:12", "8:12", "8:13", "8:13"));
    EXPECT_THAT(taken, ElementsAre(true, false, true, false)) << "the end of a guide makes the next one current";
    ASSERT_TRUE(state.MCurStepConfig);
    EXPECT_EQ(state.MCurStepConfig->f_ClickID, "c");
    EXPECT_FALSE(state.IsOnCurFreeStep);

    // With no guide queued CurInfo is null, and MoveNext has to answer false without reading it.
    state.SetMainGuidNavQueue(99);
    EXPECT_FALSE(state.CurInfo) << "an unknown guide queues nothing";
    EXPECT_FALSE(state.MoveNext());
}

TEST_F(GuideStateTest, FreeGuidesAreThoseAboveTheMainChainOneToAWindow) {
    // The lambda dereferences the result, so it suits only windows that have a free guide;
    // ui_social is checked through the bare pointer.
    const auto guideOf = [&](UIFlag window) { return state.GetFreeGuidInfo(window)->MainGuidConfig->f_ID; };
    EXPECT_EQ(guideOf(UIFlag::ui_bag), 1001u) << "1000 is a main guide";
    EXPECT_EQ(guideOf(UIFlag::ui_mall), 1002u) << "window names in any case";
    EXPECT_FALSE(state.GetFreeGuidInfo(UIFlag::ui_social));

    state.SetFreeGuidStep(UIFlag::ui_mall);
    EXPECT_TRUE(state.IsOnCurFreeStep);
    // Guide 1002 has steps 41 and 42, so one move succeeds. The second finds no next guide, clears
    // the free flag and leaves step 42 showing.
    EXPECT_TRUE(state.MoveNext());
    EXPECT_FALSE(state.MoveNext());
    EXPECT_FALSE(state.IsOnCurFreeStep) << "the free guide has run out";
    EXPECT_EQ(Shown(), "1002:42");

    state.SetMainGuidNavQueue(1000);
    EXPECT_FALSE(state.IsOnCurFreeStep);
}

TEST_F(GuideStateTest, AskingWhetherAWindowsGuideIsPassedChangesNothing) {
    // The mall guide is running while the other windows are asked about, so a lookup that
    // overwrote the current guide would show below.
    state.SetFreeGuidStep(UIFlag::ui_mall);
    const std::vector<uint16_t> passed{1001};
    EXPECT_TRUE(state.IsPass(UIFlag::ui_bag, passed));
    EXPECT_FALSE(state.IsPass(UIFlag::ui_rank, passed));
    EXPECT_TRUE(state.IsPass(UIFlag::ui_social, passed)) << "a window without a free guide";
    EXPECT_EQ(state.CurInfo->MainGuidConfig->f_ID, 1002u);
    EXPECT_TRUE(state.MoveNext());
    ASSERT_TRUE(state.MCurStepConfig) << "the running guide's next step still has its row";
    EXPECT_EQ(state.MCurStepConfig->f_ClickID, "g");
}

TEST_F(GuideStateTest, RewardsFollowTheRoleOfTheMomentAndSkipGuidesWithout) {
    const auto rewards = [](std::vector<uint16_t> ids) {
        std::vector<uint32_t> items;
        // value_or returns a vector by value, so the loop's range stays alive. An absent list
        // reads as empty here, which is why absence is checked separately below.
        for (const ItemInfo& item :
             Config_t_main_guid::Instance()->RewardConfigList(ids).value_or(std::vector<ItemInfo>{}))
            items.push_back(item.m_nItemID);
        return items;
    };
    Clients().CPlayer().SetRoleInfo({.RoleSex = SexType::Boy});
    // Guide 7 gives a boy item 1 and guide 1002 gives item 3; guide 8 has no reward and 404 has no
    // row.
    EXPECT_THAT(rewards({7, 8, 404, 1002}), ElementsAre(1, 3));
    EXPECT_FALSE(Config_t_main_guid::Instance()->RewardConfigList({8, 1001, 404}));
    Clients().CPlayer().SetRoleInfo({.RoleSex = SexType::Girl});
    EXPECT_THAT(rewards({7}), ElementsAre(2)) << "the next role of the other sex";
    EXPECT_EQ(Config_t_main_guid::Instance()->GetNextMainGuideId(0), 7u) << "0 asks after guide 1";
}

TEST_F(GuideStateTest, DelaysAreCountedDownInFifthsOfASecondInSinglePrecision) {
    // One quarter of a second spans 1.25 fifths and takes 2 ticks. Four quarters take 6 ticks, not
    // 5, because taking 0.2f from 1 five times leaves a tiny rest above zero.
    const auto ticks = [](float quarters) { return StepInfo{.DelayCountDownNum = quarters}.DelayTicks(); };
    EXPECT_THAT((std::vector{ticks(0), ticks(1), ticks(2), ticks(4), ticks(8)}), ElementsAre(0, 2, 3, 6, 10));
}

}  // namespace
