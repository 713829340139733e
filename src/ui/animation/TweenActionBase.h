/// An action that moves one property from a start value to an end value over a set time, shaped by a curve.
#pragma once

#include "engine/animation/Curve.h"
#include "ui/animation/IAction.h"

namespace UIAnimation::Actions {

class TweenActionBase : public IAction {
    REFLECTED(TweenActionBase, IAction)

    /// Only a clamped tween ever completes.
    NAMED_MEMBER_ENUM(AnimationWrapMode, int, Clamp, Loop, PingPong);
    enum class PlaybackDirection { Forward = 0, Backward = 1 };

    void FinalizeAction(bool isFastforward) final;
    bool IsDone() const final;
    void OnStep(float deltaTime, bool shouldPause) final;
    void ResetStatus() final;
    void Prepare() final;
    void ClearProgress() final;

    /// The time played, in durations.
    float NormalizedTime() const;
    /// The same, wrapped into 0..1.
    float ProcessedNormalizedTime() const;
    PlaybackDirection Direction() const;

    AnimationWrapMode wrapMode = AnimationWrapMode::Clamp;
    Curve curve = Curve::Linear();
    float durationSeconds = 0;
    float speed = 1;  ///< Time advances by its magnitude.
    FIELDS(wrapMode, curve, durationSeconds, speed)

protected:
    TweenActionBase() : IAction(ActionType::Tween) {}

    /// Records, once and before anything else, what `Restore` goes back to.
    virtual void Capture() {}
    virtual void Restore() {}
    /// Takes the values that this run starts from.
    virtual void Begin() {}
    /// `normalizedTime` has been through the curve, and may leave 0..1.
    virtual void Lerp(float normalizedTime) = 0;
    /// Reports first and applies the end value afterwards, so a listener still sees the value of the last step.
    virtual void OnActionIsDone();
    virtual void ApplyEnd() {}

    void ReportDone();

private:
    void OnCreate() final;

    float m_timeElapsedInSec = 0;
    bool isAwaked = false;
    bool m_hasBegun = false;
};

}  // namespace UIAnimation::Actions
