/// The base of components that move one value over time. An enabled tweener plays; one that has finished disables
/// itself.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Node.h"

namespace Engine {

NAMED_ENUM(TweenStyle, int, Once, Loop, PingPong);
NAMED_ENUM(Ease, int, Linear, In, Out, InOut, Overshoot);

class Tweener : public Component {
    REFLECTED(Tweener, Component)

    /// The node's `T`, added when it is missing, set to play once from its beginning with no delay or callbacks.
    template <std::derived_from<Tweener> T>
    static T& Start(Node& node, float duration) {
        T& tween = node.GetOrAddComponent<T>();
        tween.Rearm(duration);
        return tween;
    }

    // These go on from where the tween is.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Shows the start value and faces forward, without starting or stopping.
    void ResetToBeginning();
    /// `ResetToBeginning`, then `PlayForward`.
    void Replay();
    /// Shows the value at that share of the duration now, and goes on from there.
    void Sample(float factor);
    /// Jumps to the end that it is heading for, and stops there.
    void Finish();

    float Factor() const { return m_factor; }

    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    Curve curve;  ///< In place of `ease`, when it has keys.
    bool realTime = true;
    int group = 0;  ///< For those who play several tweeners together.
    CallbackList<> onFinish;
    FIELDS(duration, delay, style, ease, curve, realTime, group, onFinish)

protected:
    /// Sets the value. `progress` is the eased factor, which may leave 0..1.
    virtual void Apply(float progress) = 0;

    void OnFirstFrame() override;

private:
    void OnUpdate() override;
    void Rearm(float seconds);
    void Advance(float seconds);

    float m_factor = 0;
    float m_waited = 0;
    bool m_forward = true;
};

/// A tweener between two values. `Self` has `Value` and `SetValue`.
template <class Self, class T>
class ValueTween : public Tweener {
public:
    /// Plays from the node's present value. Without a duration it jumps.
    static Self& Begin(Node& node, float duration, const T& target) {
        Self& tween = Start<Self>(node, duration);
        tween.from = tween.Value();
        tween.to = target;
        if (duration <= 0) tween.Finish();
        return tween;
    }

    T from{};
    T to{};

protected:
    void Apply(float progress) override { static_cast<Self*>(this)->SetValue(from * (1 - progress) + to * progress); }
};

}  // namespace Engine
