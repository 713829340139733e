/*
 * Drives a tween by its own clock. Each step first writes the value for the time reached and then
 * advances, so a run opens on its start value. Capture happens once, before the first reset or
 * run, while Begin happens at each preparation. The end is reported first and applied afterwards.
 */
#include "ui/animation/TweenActionBase.h"

#include "engine/reflect/Class.h"
#include "ui/library/Mathematics.h"

namespace UIAnimation::Actions {

REFLECT(TweenActionBase);

void TweenActionBase::FinalizeAction(bool) {
    // A looping tween has no end to jump to, so it neither moves nor reports.
    if (wrapMode != AnimationWrapMode::Clamp) return;
    // A relative tween whose turn never came does not know its end value yet.
    if (!m_hasBegun) Prepare();
    OnActionIsDone();
}

bool TweenActionBase::IsDone() const {
    // Strictly greater: a step that lands exactly on the duration leaves one more to come.
    return wrapMode == AnimationWrapMode::Clamp && (m_timeElapsedInSec > durationSeconds || m_timeElapsedInSec < 0);
}

void TweenActionBase::OnStep(float deltaTime, bool shouldPause) {
    isRunning = !shouldPause && !WaitsOutDelay(deltaTime);
    if (!isRunning) return;
    Lerp(curve.Evaluate(ProcessedNormalizedTime()));
    m_timeElapsedInSec += std::abs(speed) * deltaTime;
    if (IsDone()) OnActionIsDone();
}

void TweenActionBase::ResetStatus() {
    OnCreate();
    Restore();
}

void TweenActionBase::Prepare() {
    OnCreate();
    ClearProgress();
    Begin();
    m_hasBegun = true;
}

void TweenActionBase::ClearProgress() {
    IAction::ClearProgress();
    m_timeElapsedInSec = 0;
    m_hasBegun = false;
}

float TweenActionBase::NormalizedTime() const {
    return durationSeconds == 0 ? 1 : m_timeElapsedInSec / durationSeconds;
}

float TweenActionBase::ProcessedNormalizedTime() const {
    const float time = NormalizedTime();
    if (wrapMode == AnimationWrapMode::Clamp || (time >= 0 && time <= 1)) return Clamp01(time);
    const float fraction = PelloroUISystem::Mathematics::Frac(time);
    // With a duration of 2 and 2.5 seconds gone, the time is 1.25: a ping-pong tween is on its way
    // back at 0.75, a repeating one at 0.25.
    const bool isReturning = wrapMode == AnimationWrapMode::PingPong && Direction() == PlaybackDirection::Backward;
    return isReturning ? 1 - fraction : fraction;
}

TweenActionBase::PlaybackDirection TweenActionBase::Direction() const {
    const bool isOddLap = static_cast<int>(NormalizedTime()) % 2 != 0;
    const bool backward = wrapMode == AnimationWrapMode::PingPong ? isOddLap : speed < 0;
    return backward ? PlaybackDirection::Backward : PlaybackDirection::Forward;
}

void TweenActionBase::OnActionIsDone() {
    ReportDone();
    // A callback of the report may have destroyed this action.
    if (IsAlive()) ApplyEnd();
}

void TweenActionBase::ReportDone() {
    isRunning = false;
    CallOnActionDoneEvent();
}

/// A runner may also reach a tween whose node has never been active, so this is not left to the engine alone.
void TweenActionBase::OnCreate() {
    if (!std::exchange(isAwaked, true)) Capture();
}

}  // namespace UIAnimation::Actions
