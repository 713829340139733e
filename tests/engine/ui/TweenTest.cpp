/*
 * Runs tweens for set times and checks their values on the way, their end and their callbacks,
 * including a callback that starts its own tween again.
 */
#include "engine/ui/tweens/Tweens.h"
#include "tests/support/ControlsTest.h"

namespace Engine {
namespace {

using TweenTest = Testing::ControlsTest;

TEST_F(TweenTest, EachStyleAfterItsDelay) {
    const auto start = [&](TweenStyle style) -> PositionTween& {
        PositionTween& tween = PositionTween::Begin(AddBox({}, {10, 10}).GetNode(), 1, {100, 0, 0});
        tween.style = style;
        tween.delay = 0.5f;
        return tween;
    };
    PositionTween& once = start(TweenStyle::Once);
    PositionTween& loop = start(TweenStyle::Loop);
    PositionTween& pingPong = start(TweenStyle::PingPong);
    // After the delay of 0.5, 1.25 seconds of a one-second tween have run: once has ended at 100,
    // the loop is 0.25 into its second round, and ping-pong is 0.25 on its way back.
    StepSeconds(1.75);
    EXPECT_EQ(once.Value().x, 100);
    EXPECT_FALSE(once.IsEnabled());
    EXPECT_NEAR(loop.Value().x, 25, 0.1f);
    EXPECT_NEAR(pingPong.Value().x, 75, 0.1f);
}

TEST_F(TweenTest, TurnsRoundMidwayAndMayBeReplayedByItsOwnCallback) {
    Widget& box = AddBox({}, {10, 10});
    AlphaTween& fade = AlphaTween::Begin(box.GetNode(), 1, 0);
    int finishes = 0;
    fade.onFinish.Add(Bind(this, [&] {
        if (++finishes == 1) fade.Replay();
    }));
    StepSeconds(0.5);
    fade.PlayReverse();
    StepSeconds(0.25);
    EXPECT_NEAR(box.Alpha(), 0.75f, 0.01f);
    // The way back ends at 1 and counts as the first finish; the replay then runs forward to 0 and
    // gives the second.
    StepSeconds(2);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(box.Alpha(), 0);

    AlphaTween::Begin(box.GetNode(), 0, 1);
    EXPECT_EQ(box.Alpha(), 1);
    EXPECT_EQ(finishes, 2) << "a new tween has none of the old one's callbacks";
}

}  // namespace
}  // namespace Engine
