#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "sandbox/room/Spacing.h"

namespace Sandbox::Spacing {
namespace {

/// `value` moved by `ulps` floats up or down.
float Nudged(float value, int ulps) {
    for (; ulps > 0; --ulps) value = std::nextafter(value, INFINITY);
    for (; ulps < 0; ++ulps) value = std::nextafter(value, -INFINITY);
    return value;
}

// The crowd leaves out the distances to those whose boxes lie apart from a walk's: they must keep the space, even at
// the edge of the margin.
TEST(Spacing, WaysWhoseBoxesLieApartKeepTheSpaceBetweenThem) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-10, 10), offset(-1.5f, 1.5f), near(-0.02f, 0.02f);
    std::uniform_int_distribution<int> ulps(-4, 4), kind(0, 3);
    int apart = 0;
    for (int trial = 0; trial < 200'000; ++trial) {
        const float space = trial % 2 ? 1.2f : 0.7f;
        const Vec2 from(coordinate(random), coordinate(random));
        // Somebody who stands still, or a walk.
        const Vec2 to = kind(random) == 0 ? from : from + Vec2(offset(random), offset(random)) * 4.f;
        const Box way(from, to);
        Vec2 otherFrom(coordinate(random), coordinate(random));
        Vec2 otherTo = kind(random) == 0 ? otherFrom : otherFrom + Vec2(offset(random), offset(random));
        // Now and then the other lies about the margin off one side of the walk's box, or a few floats off it.
        if (trial % 3 == 0) {
            const float margin = trial % 2 ? Box::kRounding + near(random) : Box::kRounding;
            const float edge = Nudged(way.greatest.x + space + margin, ulps(random));
            const float shift = edge - std::min(otherFrom.x, otherTo.x);
            otherFrom.x += shift;
            otherTo.x += shift;
        }
        if (!way.IsApart(Box(otherFrom, otherTo), space)) continue;
        if (from != to && otherFrom != otherTo && Cross(from, to, otherFrom, otherTo)) continue;
        ++apart;
        ASSERT_GE(SegmentsDistance(from, to, otherFrom, otherTo), space) << "trial " << trial;
        ASSERT_GE(DistanceToSegment(from, otherFrom, otherTo), space) << "trial " << trial;
        ASSERT_GE(DistanceToSegment(to, otherFrom, otherTo), space) << "trial " << trial;
    }
    EXPECT_GT(apart, 50'000);
}

// The crowd looks at a walk past somebody's name plate only where the plate may cover the walker's: one that it rules
// out covers the walker's at none of the walk's points, even a few floats off the margin.
TEST(Spacing, APlateThatShowsFarOffAllOfAWalksPointsCoversTheWalkersAtNone) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-0.6f, 0.6f), below(0.02f, 0.2f), unit(0, 1), near(-0.01f, 0.01f);
    std::uniform_int_distribution<int> ulps(-4, 4);
    int ruledOut = 0, covering = 0;
    for (int trial = 0; trial < 20'000; ++trial) {
        // A walk across part of the view, now and then with points behind the camera.
        std::array<PlateInView, kWalkSteps> plates;
        const float start = across(random), end = across(random), height = below(random);
        for (int step = 0; step < kWalkSteps; ++step) {
            const float share = static_cast<float>(step) / kWalkSteps;
            plates[step] = {unit(random) > 0.1f, start + (end - start) * share, height * (1 + 0.1f * share)};
        }
        const WalkInView walk(plates);
        for (int other = 0; other < 20; ++other) {
            // About the margin off either side, or a few floats off it, at about the walk's height; or anywhere.
            float at = across(random);
            const float margin = other % 8 < 4 ? kPlatesApart : kPlatesApart + near(random);
            if (walk.isEverAhead && other % 4 == 0) at = Nudged(walk.leftmost - margin, ulps(random));
            if (walk.isEverAhead && other % 4 == 1) at = Nudged(walk.rightmost + margin, ulps(random));
            const PlateInView plate{unit(random) > 0.05f, at, height + (unit(random) - 0.5f) * 0.05f};
            const bool covers =
                std::ranges::any_of(walk.steps, [&](const PlateInView& step) { return Cover(step, plate); });
            covering += covers;
            if (walk.MayCover(plate)) continue;
            ++ruledOut;
            ASSERT_FALSE(covers) << "trial " << trial << ", other " << other;
        }
    }
    EXPECT_GT(ruledOut, 100'000);
    EXPECT_GT(covering, 50'000);
}

}  // namespace
}  // namespace Sandbox::Spacing
