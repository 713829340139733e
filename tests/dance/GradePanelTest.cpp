#include <gtest/gtest.h>

#include "dance/ui/UI_DanceGradePanel.h"

namespace {

using namespace Modules::UI;
using enum Common::eDanceGradeLevel;

TEST(GradePanel, AScoreReachesTheBestGradeWhoseTargetItMeets) {
    const GradeTargets targets{1000, 800, 600, 400};
    const std::vector<std::pair<int32_t, Common::eDanceGradeLevel>> cases{{0, D},   {399, D},  {400, C}, {799, B},
                                                                          {800, A}, {1000, S}, {5000, S}};
    for (const auto& [score, grade] : cases) EXPECT_EQ(GradeOfScore(score, targets), grade) << score;
}

TEST(GradePanel, MarksLieAlongTheBarByTheirShareOfS) {
    EXPECT_FLOAT_EQ(GradeMarkX(500, 1000, 598), 299);
    EXPECT_FLOAT_EQ(GradeMarkX(1500, 1000, 598), 598) << "held to the bar";
    EXPECT_FLOAT_EQ(GradeMarkX(-5, 1000, 598), 0);
    EXPECT_FLOAT_EQ(GradeBarValue(250, 1000), 0.25f);
    // A song whose S needs nothing: every mark at the end, and the bar full, rather than a division by zero.
    EXPECT_FLOAT_EQ(GradeMarkX(0, 0, 598), 598);
    EXPECT_FLOAT_EQ(GradeBarValue(0, 0), 1);
}

}  // namespace
