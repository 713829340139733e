/*
 * Checks the easing equations as plain functions, then the tweeners that animate labels, sprites
 * and nodes with them. The tweeners are started on widgets of a test stage, and are either sampled
 * directly or stepped by frames of a sixtieth of a second.
 */
#include "ui/animation/Tweeners.h"

#include "tests/support/UiStage.h"
#include "tests/support/WorldTest.h"
#include "ui/animation/Tween.h"

namespace Modules::UI {
namespace {

using Easing = std::function<float(float time, float begin, float change, float duration)>;

// Fixes the trailing arguments of an easing, such as overshoot or amplitude and period, so that it
// fits the common four-argument form.
template <class Function, class... Extra>
Easing With(Function function, Extra... extra) {
    return [=](float time, float begin, float change, float duration) {
        return function(time, begin, change, duration, extra...);
    };
}

TEST(Easing, FollowsTheClassicEquationsAndEndsExactly) {
    using namespace ::Tween;
    // At three tenths of the duration, in percent of the change.
    const std::pair<Easing, float> cases[] = {
        {Linear, 30},
        {Quad::easeOut, 51},
        {Cubic::easeInOut, 10.8f},
        {Quart::easeIn, 0.81f},
        {Quint::easeOut, 83.193f},
        {Sine::easeInOut, 20.611f},
        {Expo::easeOut, 87.5f},
        {Circ::easeOut, 71.414f},
        {Bounce::easeOut, 68.0625f},
        {With(Back::easeIn, 0.0f), -8.02f},
        {With(Back::easeInOut, 0.0f), -7.883f},
        {With(Elastic::easeOut, 0.0f, 0.0f), 87.5f},
        {With(Elastic::easeOut, 200.0f, 0.8f), 78.349f},
        {With(Elastic::easeInOut, 0.0f, 0.0f), 2.394f},
    };
    for (const auto& [ease, expected] : cases) {
        // A time of 0.6 out of 2 is three tenths: Quad::easeOut gives 1 - 0.7 * 0.7 = 0.51, so 5 +
        // 51. A time past the duration holds at exactly 105, and a duration of 0 is at its end at
        // once.
        SCOPED_TRACE(expected);
        EXPECT_NEAR(ease(0.6f, 5, 100, 2), 5 + expected, 0.01);
        EXPECT_EQ(ease(0, 5, 100, 2), 5);
        EXPECT_EQ(ease(3, 5, 100, 2), 105);
        EXPECT_EQ(ease(0, 5, 100, 0), 105);
    }
}

class Tweeners : public Testing::WorldTest, public Testing::UiStage {};

TEST_F(Tweeners, ALabelCountsToTheExactScore) {
    Label& label = Add<Label>();
    TweenLabelInteger& tween = TweenLabelInteger::Begin(label.GetNode(), 1, 10);
    tween.Sample(0.26f);
    EXPECT_EQ(label.Text(), "3");
    tween.bold = true;
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold, so the end must not
    // pass through one. Begin reuses the tween already on the node, which is why `bold` applies,
    // and a duration of 0 finishes it immediately.
    TweenLabelInteger::Begin(label.GetNode(), 0, 16777217);
    EXPECT_EQ(label.Text(), "[b]16777217[/b]");
    EXPECT_FALSE(tween.IsEnabled());
}

TEST_F(Tweeners, AFillStartsWhereItIsAndAPathBendsTowardsItsCentre) {
    Sprite& sprite = Add<Sprite>();
    sprite.SetFillAmount(0.8f);
    TweenSpritFill::Begin(sprite, 0.5f, 0);
    TweenPositionCurve::Begin(sprite.GetNode(), 0.5f, {100, 0, 0}, Add<Widget>({50, 80}).GetNode(), false);
    // 15 frames are half of 0.5 s: the fill is halfway from 0.8 to 0, and the path has risen to
    // half the centre's height of 80, since it bends towards the centre without passing through
    // it.
    Step(15);
    EXPECT_NEAR(sprite.FillAmount(), 0.4f, 0.001);
    EXPECT_NEAR(sprite.GetNode().LocalPosition().y, 40, 0.01);
}

TEST_F(Tweeners, TweenersWithoutATargetSwitchThemselvesOff) {
    const Tweener& volume = Add<TweenAudioVolume>();
    const Tweener& duration = Add<TweenDuration>();
    Step();
    EXPECT_FALSE(volume.IsEnabled() || duration.IsEnabled());
}

TEST_F(Tweeners, AWheelReplaysWithItsGroupOrWhenShownAndKeepsItsChildrenUpright) {
    TweenerGroup& group = Add<TweenerGroup>();
    group.GetNode().SetActive(false);
    TweenCircleMove& wheel = Add<TweenCircleMove>({}, group);
    wheel.to = {0, 0, 90};
    const Node& seat = Add<Widget>({10, 0}, wheel).GetNode();
    // The group was hidden, so playing it must also show it, or the wheel would not be stepped.
    group.PlayTweener();
    StepSeconds(1.1);
    EXPECT_NEAR(wheel.Value().z, 90, 0.01);
    // The wheel has turned by 90 degrees, yet its child still points up.
    EXPECT_NEAR(seat.Up().y, 1, 1e-5);

    // Adding this to the finished wheel, already active, must start it again from factor 0.
    wheel.GetNode().AddComponent<ReuseTweenOnEnable>();
    EXPECT_TRUE(wheel.IsEnabled());
    EXPECT_EQ(wheel.Factor(), 0);
}

}  // namespace
}  // namespace Modules::UI
