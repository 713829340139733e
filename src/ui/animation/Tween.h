/// The classic easing functions, for windows that animate values in their own routines. Each gives the value at `time`
/// of something that starts at `nBegin` and changes by `nChange` over `nDuration`. From the end on, and so for a
/// duration of 0, that is the end value.
#pragma once

namespace Tween {

float GetTime(float time, float nDuration);
float Linear(float time, float nBegin, float nChange, float nDuration);

/// A curve from 0 to 1 that starts slowly.
using Shape = float (*)(float progress);

/// The three ways to use a shape: as it is, turned round, and one after the other.
template <Shape shape>
struct Easing {
    static float easeIn(float time, float nBegin, float nChange, float nDuration);
    static float easeOut(float time, float nBegin, float nChange, float nDuration);
    static float easeInOut(float time, float nBegin, float nChange, float nDuration);
};

namespace Shapes {
float Quad(float progress);
float Cubic(float progress);
float Quart(float progress);
float Quint(float progress);
float Sine(float progress);
float Expo(float progress);
float Circ(float progress);
float Bounce(float progress);
}  // namespace Shapes

using Quad = Easing<Shapes::Quad>;
using Cubic = Easing<Shapes::Cubic>;
using Quart = Easing<Shapes::Quart>;
using Quint = Easing<Shapes::Quint>;
using Sine = Easing<Shapes::Sine>;
using Expo = Easing<Shapes::Expo>;
using Circ = Easing<Shapes::Circ>;
using Bounce = Easing<Shapes::Bounce>;

/// Backs away first. `s` is the overshoot; 0 means about a tenth of the change.
struct Back {
    static float easeIn(float time, float nBegin, float nChange, float nDuration, float s);
    static float easeOut(float time, float nBegin, float nChange, float nDuration, float s);
    static float easeInOut(float time, float nBegin, float nChange, float nDuration, float s);
};

/// Swings like a spring of amplitude `a` and period `p`; 0 chooses either to suit the change and the duration.
struct Elastic {
    static float easeIn(float time, float nBegin, float nChange, float nDuration, float a, float p);
    static float easeOut(float time, float nBegin, float nChange, float nDuration, float a, float p);
    static float easeInOut(float time, float nBegin, float nChange, float nDuration, float a, float p);
};

}  // namespace Tween
