/// Actions that play animation clips on the clip player of their node, which they add when it is missing.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Clip.h"
#include "ui/animation/TweenActionBase.h"

namespace UIAnimation::Actions {

/// The clip starts when the action is prepared: the delay only puts off the test for its end. A looping clip never
/// ends.
class LegacyAnimationAction final : public IAction {
    REFLECTED(LegacyAnimationAction, IAction)

    LegacyAnimationAction() : IAction(ActionType::LegacyAnimation) {}

    void FinalizeAction(bool isFastforward) override;
    bool IsDone() const override { return isDone; }
    void OnStep(float deltaTime, bool shouldPause) override;
    void ResetStatus() override;
    void Prepare() override { ResetStatus(); }
    void ClearProgress() override;

    WrapMode ClipWrapMode() const;
    void set_ClipWrapMode(WrapMode mode);

    std::shared_ptr<Clip> clip;
    float speed = 1;
    FIELDS(clip, speed)

private:
    void OnCreate() override;

    bool isDone = false;
};

struct LegacyAnimationSequenceMember {
    float Duration() const { return clip ? clip->length : 0; }
    float PlayFor() const { return playFor < 0 ? Duration() : playFor; }

    std::shared_ptr<Clip> clip;
    float playFor = -1;  ///< Seconds until the next member takes over; negative for the whole clip.
    float crossFadeLength = 0.1f;
    FIELDS(clip, playFor, crossFadeLength)
};

/// Plays clips one after another, the last one whole. It does not pause.
class LegacyAnimationSequenceAction final : public IAction {
    REFLECTED(LegacyAnimationSequenceAction, IAction)

    LegacyAnimationSequenceAction() : IAction(ActionType::LegacyAnimation) {}

    void FinalizeAction(bool isFastforward) override;
    bool IsDone() const override { return isPlayed && timeElapsedInSec >= TotalLength(); }
    void OnStep(float deltaTime, bool shouldPause) override;
    void ResetStatus() override { Prepare(); }
    void Prepare() override;
    void ClearProgress() override;

    float TotalLength() const;

    std::vector<LegacyAnimationSequenceMember> members;
    FIELDS(members)

private:
    std::vector<float> playForList;  // the times at which the members hand over
    size_t currentPlayingIndex = 0;
    float timeElapsedInSec = 0;
    bool isPlayed = false;
};

}  // namespace UIAnimation::Actions

namespace UIAnimation::Tween {

/// Scrubs through a clip, backwards when the speed is negative.
class TweenLegacyAnimation final : public Actions::TweenActionBase {
    REFLECTED(TweenLegacyAnimation, TweenActionBase)

    std::shared_ptr<Clip> clip;
    FIELDS(clip)

private:
    void Capture() override;
    void Restore() override;
    void Begin() override;
    void Lerp(float normalizedTime) override;
    void OnActionIsDone() override;
    void HoldAt(float normalizedTime);

    float fromNormalizedTime = 0;
    float toNormalizedTime = 1;
    bool isPrepared = false;  // the clip is being held
};

}  // namespace UIAnimation::Tween
