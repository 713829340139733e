// The fight with a hooked fish, stepped frame by frame at 60 frames a second.
#include "features/fishing/FishingFight.h"

#include <gtest/gtest.h>

#include "data/tables/Config_t_fishing_fishtype.h"

namespace Modules {
namespace {

using Outcome = FishingFight::Outcome;
constexpr float kFrame = 1.0f / 60;

Common::Item_t_fishing_fishtype Fish(std::string behavior, float flee, bool randomDir = false, float rest = 1) {
    return {.f_FishType = 1,
            .f_BehaviorCD = rest,
            .f_RandomDir = randomDir,
            .f_FishBehavior = std::move(behavior),
            .f_FleeTime = flee};
}

struct Ending {
    Outcome outcome = Outcome::Running;
    /// Seconds from the beginning of the fight.
    float seconds = 0;
};

/// Steps until the fight ends or `limit` seconds have passed.
Ending Fight(FishingFight& fight, float limit = 120) {
    fight.Begin(0);
    float now = 0;
    while (now < limit) {
        now += kFrame;
        const Outcome outcome = fight.Step(now, kFrame);
        if (outcome != Outcome::Running) return {outcome, now};
    }
    return {Outcome::Running, now};
}

TEST(FishingFight, HowLongAFishLastsAndHowItEnds) {
    struct Case {
        const char* what;
        Common::Item_t_fishing_fishtype fish;
        /// The arrow's touch offset from the arrow; none leaves the rod upright.
        std::optional<Vec2> rod;
        Outcome outcome;
        float seconds;
    };
    const Case cases[] = {
        {"an unopposed pull of 40 reaches the end in 364 / 40 s", Fish("40,100", 60), {}, Outcome::Lost, 9.1f},
        {"a pull the other way escapes as fast", Fish("-40,100", 60), {}, Outcome::Lost, 9.1f},
        {"held at the middle it tires at 50 a second", Fish("0,100", 60), {}, Outcome::Caught, 5},
        {"the rod fully left cancels a pull of -50", Fish("-50,100", 60), Vec2(-100, 0), Outcome::Caught, 5},
        {"a flee time below 5 s saves every fish, to the right when it rests",
         Fish("0,100", 3),
         {},
         Outcome::Lost,
         3 + 364.0f / 100},
        // The rod outpulls the fish to x = 80 in 2 s; fleeing, the fish pulls its own way at 100.
        {"a fleeing fish ignores the rod", Fish("10,100", 2), Vec2(100, 0), Outcome::Lost, 2 + (80 + 364.0f) / 100},
    };
    for (const Case& test : cases) {
        FishingFight fight;
        ASSERT_TRUE(fight.Prepare(test.fish)) << test.what;
        fight.isMoving = true;
        if (test.rod) fight.TurnRod(*test.rod);
        const Ending run = Fight(fight);
        EXPECT_EQ(run.outcome, test.outcome) << test.what;
        EXPECT_NEAR(run.seconds, test.seconds, 0.1f) << test.what;
    }
}

// Held still at a distance from the middle, the fish tires by its zone: 50 a second near the middle, 20 in the
// middle zone from 28 on, 10 in the far zone from 145 on, on either side.
TEST(FishingFight, StaminaDrainsByTheZoneTheFishIsIn) {
    const std::pair<float, float> cases[] = {{0, 50},      {27.5f, 50}, {28, 20},   {-28, 20}, {100, 20},
                                             {144.5f, 20}, {145, 10},   {-145, 10}, {300, 10}, {-363, 10}};
    for (const auto& [x, drain] : cases) {
        FishingFight fight;
        ASSERT_TRUE(fight.Prepare(Fish("0,100", 60)));
        fight.isMoving = true;
        fight.Begin(0);
        fight.fishPosition.x = x;
        float now = 0;
        for (int frame = 0; frame < 60; ++frame) {
            now += kFrame;
            ASSERT_EQ(fight.Step(now, kFrame), Outcome::Running) << x;
        }
        EXPECT_FLOAT_EQ(fight.subHp, drain) << x;
        EXPECT_NEAR(fight.nowFishHp, FishingFight::maxFishHp - drain, 0.01f) << x;
        EXPECT_FLOAT_EQ(fight.fishPosition.x, x) << "nothing pulls it";
    }
}

TEST(FishingFight, TheArrowTurnsWithinItsLimitsAndPullsByItsAngle) {
    struct Case {
        Vec2 offset;
        float angle, force;
        std::optional<PullDir> side;
    };
    // From a rod last pulled to the middle.
    const Case cases[] = {
        {{-100, 0}, 60, 50, PullDir::Left},      {{100, 0}, -60, -50, PullDir::Right},   {{0, 100}, 0, 0, std::nullopt},
        {{-100, 100}, 45, 37.5f, PullDir::Left}, {{10, -100}, -60, -50, PullDir::Right},
    };
    for (const Case& test : cases) {
        FishingFight fight;
        const std::optional<PullDir> side = fight.TurnRod(test.offset);
        EXPECT_NEAR(fight.nowAngle, test.angle, 1e-3f) << test.offset.x << "," << test.offset.y;
        EXPECT_NEAR(fight.nowRodForce, test.force, 1e-3f) << test.offset.x << "," << test.offset.y;
        EXPECT_EQ(side, test.side) << test.offset.x << "," << test.offset.y;
    }
    FishingFight fight;
    fight.TurnRod({-100, 0});
    EXPECT_EQ(fight.TurnRod({-50, 10}), std::nullopt) << "still to the left: no new animation";
    EXPECT_EQ(fight.TurnRod({50, 10}), PullDir::Right);
}

TEST(FishingFight, PhasesRunInTurnRestAndAlternateSidesOnlyWhenTheRowSaysSo) {
    for (const bool randomDir : {false, true}) {
        FishingFight fight;
        ASSERT_TRUE(fight.Prepare(Fish("30,1|-20,1", 100, randomDir, 0.5f)));
        fight.Begin(0);
        std::vector<float> pulls;
        float now = 0;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            now += kFrame;
            fight.Step(now, kFrame);
            if (pulls.empty() || pulls.back() != fight.fishDirForce) pulls.push_back(fight.fishDirForce);
        }
        // Two phases, a rest without pull, and the next cycle: the same, or negated cycle by cycle, the first too.
        const std::vector<float> expected = randomDir ? std::vector<float>{-30, 20, 0, 30, -20, 0, -30}
                                                      : std::vector<float>{30, -20, 0, 30, -20, 0, 30};
        EXPECT_EQ(pulls, expected) << randomDir;
    }
}

TEST(FishingFight, UnreadablePhasesAreSkippedAndAFishWithoutAnyOnlyFlees) {
    FishingFight fight;
    EXPECT_TRUE(fight.Prepare(Fish("40,x|,|25,2|7", 10)));
    ASSERT_EQ(fight.stateList.size(), 1u);
    EXPECT_EQ(fight.stateList[0].force, 25);
    EXPECT_FALSE(fight.Prepare(Fish("", 1)));
    const Ending run = Fight(fight);
    EXPECT_EQ(run.outcome, Outcome::Lost);
    EXPECT_NEAR(run.seconds, 1 + 364.0f / 100, 0.1f);
    EXPECT_NEAR(fight.nowFishHp, FishingFight::maxFishHp - 50, 1) << "it tired at the middle until it fled";
}

}  // namespace
}  // namespace Modules
