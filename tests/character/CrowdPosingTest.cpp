#include "character/CrowdPosing.h"

#include <gmock/gmock.h>

#include "tests/support/WorldTest.h"

namespace Modules {
namespace {

using testing::Each;
using testing::Le;

class CrowdPosingTest : public Testing::WorldTest {
protected:
    /// The intervals of a crowd that takes these shares, in a frame after one in which it took them too.
    std::vector<uint64_t> Intervals(const std::vector<float>& shares) {
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            m_intervals.clear();
            for (const float share : shares) m_intervals.push_back(posing.Interval(share));
        }
        return m_intervals;
    }

    CrowdPosing posing;

private:
    std::vector<uint64_t> m_intervals;
};

TEST_F(CrowdPosingTest, AFewAvatarsPoseByTheirSizeAlone) {
    EXPECT_EQ(Intervals({1, 0.3f, 0.29f, 0.18f, 0.17f, 0}), (std::vector<uint64_t>{1, 1, 2, 2, 3, 3}));
}

// Nearest first: each avatar stands a little farther from the camera than the one before.
TEST_F(CrowdPosingTest, InACrowdOnlyTheLargestPoseInEveryFrameAndTheNextOnesInEverySecond) {
    std::vector<float> shares;
    for (int i = 0; i < 300; ++i) shares.push_back(2.0f / (1 + i * 0.05f));
    const std::vector<uint64_t> intervals = Intervals(shares);
    EXPECT_TRUE(std::ranges::is_sorted(intervals)) << "no avatar poses less often than one that shows smaller";
    EXPECT_THAT(std::ranges::count(intervals, 1), Le(CrowdPosing::kEveryFrame));
    EXPECT_GT(std::ranges::count(intervals, 1), CrowdPosing::kEveryFrame / 2);
    EXPECT_THAT(std::ranges::count_if(intervals, [](uint64_t interval) { return interval <= 2; }),
                Le(CrowdPosing::kEveryFrame + CrowdPosing::kEverySecondFrame));
    EXPECT_THAT(intervals, Each(Le(CrowdPosing::kFarInterval)));

    // As the crowd leaves, those who stay pose in every frame again from the next.
    const std::vector<float> few(shares.begin(), shares.begin() + 10);
    EXPECT_THAT(Intervals(few), Each(1u));
}

TEST_F(CrowdPosingTest, ACrowdAtOneDistancePosesInEverySecondFrameRatherThanPassTheBound) {
    EXPECT_THAT(Intervals(std::vector<float>(CrowdPosing::kEveryFrame + 1, 0.5f)), Each(2u));
    EXPECT_THAT(Intervals(std::vector<float>(CrowdPosing::kEveryFrame, 0.5f)), Each(1u));
}

}  // namespace
}  // namespace Modules
