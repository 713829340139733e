// The rules that the yacht's windows apply to what they show and count, each over a table of cases.
#include <gmock/gmock.h>

#include "features/yacht/ui/UI_YachtBuildCtrl.h"
#include "features/yacht/ui/UI_YachtTravelCtrl.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::UI {
namespace {

using testing::ElementsAreArray;

/// The frames, counted from 1 after the press, in which a hold counts an item.
std::vector<int> CountingFrames(float frameSeconds, int frames) {
    float pressTime = 0, timeOfAdd = UI_CellYachtBuild::kFirstStep;
    std::vector<int> counted;
    for (int frame = 1; frame <= frames; ++frame) {
        if (UI_CellYachtBuild::StepHold(pressTime, timeOfAdd, frameSeconds)) counted.push_back(frame);
    }
    return counted;
}

TEST(YachtBuildHold, AHoldCountsAfterAWaitThatHalvesDownToItsShortest) {
    EXPECT_THAT(CountingFrames(0.25f, 9), ElementsAreArray({4, 6, 7, 8, 9}));
    EXPECT_THAT(CountingFrames(0.125f, 15), ElementsAreArray({7, 11, 13, 14, 15}));
    // Each count halves the wait for the next, down to 0.02 s.
    float pressTime = 0, timeOfAdd = UI_CellYachtBuild::kFirstStep;
    std::vector<float> waits;
    for (int step = 0; step < 8; ++step) {
        EXPECT_TRUE(UI_CellYachtBuild::StepHold(pressTime, timeOfAdd, 1));
        waits.push_back(timeOfAdd);
    }
    EXPECT_THAT(waits, testing::Pointwise(testing::FloatEq(), {0.4f, 0.2f, 0.1f, 0.05f, 0.025f, 0.02f, 0.02f, 0.02f}));
}

class YachtWindowRules : public Testing::ClientSystemsTest {};

TEST_F(YachtWindowRules, TheLevelBarCountsWithinTheLevelAndIsFullAtTheTop) {
    // The sample levels start at 0, 300, 1000, 2500 and 6000.
    struct Case {
        uint16_t level;
        uint32_t exp;
        float progress;
        std::pair<uint32_t, uint32_t> numbers;
    };
    for (const Case& c : std::vector<Case>{{2, 650, 0.5f, {350, 700}}, {1, 0, 0, {0, 300}}, {5, 7000, 1, {4500, 3500}}}) {
        const auto view = UI_YachtBuildCtrl::ViewOf(c.level, c.exp);
        EXPECT_FLOAT_EQ(view.progress, c.progress) << c.level;
        ASSERT_TRUE(view.numbers) << c.level;
        EXPECT_EQ(*view.numbers, c.numbers) << c.level;
    }
    EXPECT_FALSE(UI_YachtBuildCtrl::ViewOf(9, 9000).numbers) << "a level the table lacks keeps the label";
}

TEST(YachtTravelRules, PercentsTruncateAndATargetOfNothingShowsNone) {
    EXPECT_EQ(UI_CellYachtTravel::ProgressPercent(450, 1000), 45);
    EXPECT_EQ(UI_CellYachtTravel::ProgressPercent(999, 1000), 99);
    EXPECT_EQ(UI_CellYachtTravel::ProgressPercent(5, 0), 0);
    EXPECT_EQ(UI_YachtTravelCtrl::PlanPercent(0, 0, true), 100) << "a place behind the travel";
    EXPECT_EQ(UI_YachtTravelCtrl::PlanPercent(2999, 6000, false), 49);
}

}  // namespace
}  // namespace Modules::UI
