/*
 * Computes eased values from a time, a begin, a change and a duration. Most functions pass a curve
 * from 0 to 1 to Ease, which handles the two ends and derives the in, out and in-out forms from
 * that one curve. The elastic functions have their own routine, because their amplitude is
 * measured against the change itself.
 */
#include "ui/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"

namespace Tween {
namespace {

using Engine::kPi;

constexpr float kDefaultOvershoot = 1.70158f;
// An in-out curve is drawn at half height, which would halve the dip. Raising 1.70158 to about
// 2.595 deepens it from 0.1 to 0.2, so that half of it is a tenth of the change again.
constexpr float kInOutOvershootFactor = 1.525f;
constexpr float kDefaultPeriod = 0.3f;  // of the duration
constexpr float kDefaultInOutPeriod = 0.45f;

enum class Way { In, Out, InOut };

// Out is the curve turned round, and in-out is a half-size copy of each. For a square curve with
// begin 10, change 20 and a quarter of the duration gone, in gives 11.25, out 18.75 and in-out
// 12.5.
template <class Curve>
float Ease(Way way, Curve curve, float time, float begin, float change, float duration) {
    // Tested before the division below, which a duration of 0 would break.
    if (time >= duration || duration == 0) return begin + change;
    // Not every curve is 0 at 0: Expo gives about 0.001 there, which would show as a small jump.
    if (time == 0) return begin;
    const float progress = time / duration;
    if (way == Way::In) return begin + change * curve(progress);
    if (way == Way::Out) return begin + change * (1 - curve(1 - progress));
    if (progress < 0.5f) return begin + change * curve(2 * progress) / 2;
    return begin + change * (1 - curve(2 - 2 * progress) / 2);
}

float EaseBack(Way way, float time, float begin, float change, float duration, float overshoot) {
    if (overshoot == 0) overshoot = kDefaultOvershoot;
    if (way == Way::InOut) overshoot *= kInOutOvershootFactor;
    const auto curve = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    return Ease(way, curve, time, begin, change, duration);
}

float EaseElastic(Way way, float time, float begin, float change, float duration, float amplitude, float period) {
    if (time >= duration || duration == 0) return begin + change;
    if (time == 0) return begin;
    if (period == 0) period = duration * (way == Way::InOut ? kDefaultInOutPeriod : kDefaultPeriod);
    float phase = kPi / 2;
    // Either branch makes the swing at 0 equal to minus the change, so the curve meets its end
    // value, or the middle for in-out. An amplitude smaller than the change could not do that and
    // is replaced. Testing for 0 also keeps a change of 0 from dividing 0 by 0.
    if (amplitude == 0 || amplitude < std::abs(change)) {
        amplitude = change;
    } else {
        phase = std::asin(change / amplitude);
    }

    // The swing is widest at 0 and dies away to both sides.
    const auto swing = [&](float x) {
        // The width halves with every tenth of the duration away from 0 for in and out, or every
        // twentieth for in-out, where x runs twice as fast.
        return amplitude * std::exp2(-10 * std::abs(x)) * std::sin(2 * kPi * x * duration / period - phase);
    };
    const float progress = time / duration;
    if (way == Way::In) return begin - swing(progress - 1);
    if (way == Way::Out) return begin + change + swing(progress);
    const float halfSwing = swing(2 * progress - 1) / 2;
    return progress < 0.5f ? begin - halfSwing : begin + change + halfSwing;
}

/// A ball that falls from 0 to 1 and bounces three times.
float Fall(float progress) {
    // This is 2.75 squared, so the first arc reaches 1 at 1 / 2.75. Each later height is chosen to
    // meet 1 at both edges: the second arc has 0.75 plus 0.5 squared. Changing one number breaks
    // the joins.
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [progress](float top, float height) {
        const float distance = progress - top / kSpan;
        return kSteepness * distance * distance + height;
    };
    if (progress < 1 / kSpan) return arc(0, 0);
    if (progress < 2 / kSpan) return arc(1.5f, 0.75f);
    if (progress < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float GetTime(float time, float nDuration) {
    return std::min(time, nDuration);
}

float Linear(float time, float nBegin, float nChange, float nDuration) {
    return Ease(Way::In, [](float progress) { return progress; }, time, nBegin, nChange, nDuration);
}

namespace Shapes {

float Quad(float progress) {
    return progress * progress;
}

float Cubic(float progress) {
    return Quad(progress) * progress;
}

float Quart(float progress) {
    return Cubic(progress) * progress;
}

float Quint(float progress) {
    return Quart(progress) * progress;
}

float Sine(float progress) {
    return 1 - std::cos(progress * kPi / 2);
}

float Expo(float progress) {
    return std::exp2(10 * (progress - 1));
}

float Circ(float progress) {
    // Progress above 1 would put a negative number under the root; for times from 0 on, Ease does
    // not pass any.
    return 1 - std::sqrt(1 - progress * progress);
}

float Bounce(float progress) {
    // Shapes must start slowly, so the fall is turned round here; easeOut turns it back and gives
    // the plain fall.
    return 1 - Fall(1 - progress);
}

}  // namespace Shapes

template <Shape shape>
float Easing<shape>::easeIn(float time, float nBegin, float nChange, float nDuration) {
    return Ease(Way::In, shape, time, nBegin, nChange, nDuration);
}

template <Shape shape>
float Easing<shape>::easeOut(float time, float nBegin, float nChange, float nDuration) {
    return Ease(Way::Out, shape, time, nBegin, nChange, nDuration);
}

template <Shape shape>
float Easing<shape>::easeInOut(float time, float nBegin, float nChange, float nDuration) {
    return Ease(Way::InOut, shape, time, nBegin, nChange, nDuration);
}

// The members of Easing are defined only in this file, so a new shape needs its own line here or
// its callers will not link.
template struct Easing<Shapes::Quad>;
template struct Easing<Shapes::Cubic>;
template struct Easing<Shapes::Quart>;
template struct Easing<Shapes::Quint>;
template struct Easing<Shapes::Sine>;
template struct Easing<Shapes::Expo>;
template struct Easing<Shapes::Circ>;
template struct Easing<Shapes::Bounce>;

float Back::easeIn(float time, float nBegin, float nChange, float nDuration, float s) {
    return EaseBack(Way::In, time, nBegin, nChange, nDuration, s);
}

float Back::easeOut(float time, float nBegin, float nChange, float nDuration, float s) {
    return EaseBack(Way::Out, time, nBegin, nChange, nDuration, s);
}

float Back::easeInOut(float time, float nBegin, float nChange, float nDuration, float s) {
    return EaseBack(Way::InOut, time, nBegin, nChange, nDuration, s);
}

float Elastic::easeIn(float time, float nBegin, float nChange, float nDuration, float a, float p) {
    return EaseElastic(Way::In, time, nBegin, nChange, nDuration, a, p);
}

float Elastic::easeOut(float time, float nBegin, float nChange, float nDuration, float a, float p) {
    return EaseElastic(Way::Out, time, nBegin, nChange, nDuration, a, p);
}

float Elastic::easeInOut(float time, float nBegin, float nChange, float nDuration, float a, float p) {
    return EaseElastic(Way::InOut, time, nBegin, nChange, nDuration, a, p);
}

}  // namespace Tween
