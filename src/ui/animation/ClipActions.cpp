/*
 * Plays clips on the clip player of the action's node, with the helpers at the top finding or
 * adding the player and handing it the clip. The first action follows one clip until its state
 * stops playing, the second hands over between clips by its own clock, and the tween holds a clip
 * still at a time that it works out for each step.
 */
#include "ui/animation/ClipActions.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace UIAnimation {
namespace {

ClipPlayer& PlayerOf(const Component& action) {
    return action.GetNode().GetOrAddComponent<ClipPlayer>();
}

/// The clip's state on the action's player, which is given the clip when it lacks it.
ClipState& StateOf(const Component& action, const std::shared_ptr<Clip>& clip) {
    if (!clip) Fail("No LegacyAnimation is assigned for {}", action.GetClass().Name());
    ClipPlayer& player = PlayerOf(action);
    // The name alone decides: a second clip with a name that the player already has is not added,
    // and the earlier one's state is used.
    if (!player.HasClip(clip->Name())) player.AddClip(clip);
    return *player.State(clip->Name());
}

ClipState& Play(const Component& action, const std::shared_ptr<Clip>& clip) {
    return *PlayerOf(action).Play(StateOf(action, clip).Name());
}

}  // namespace

namespace Actions {

REFLECT(LegacyAnimationAction);

void LegacyAnimationAction::FinalizeAction(bool) {
    StateOf(*this, clip).SetNormalizedTime(1);
    CallOnActionDoneEvent();
}

void LegacyAnimationAction::OnStep(float deltaTime, bool shouldPause) {
    if (WaitsOutDelay(deltaTime)) return;
    ClipState& state = StateOf(*this, clip);
    state.speed = shouldPause ? 0 : speed;
    isDone = !state.IsPlaying();
    if (isDone) FinalizeAction(false);
}

void LegacyAnimationAction::ResetStatus() {
    ClipState& state = Play(*this, clip);
    state.speed = speed;
    state.time = speed > 0 ? 0 : state.Length();
    isDone = false;
}

void LegacyAnimationAction::ClearProgress() {
    IAction::ClearProgress();
    isDone = false;
}

WrapMode LegacyAnimationAction::ClipWrapMode() const {
    return StateOf(*this, clip).GetClip()->wrapMode;
}

void LegacyAnimationAction::set_ClipWrapMode(WrapMode mode) {
    StateOf(*this, clip).wrapMode = mode;
    // ClipWrapMode reads the mode from the clip, so setting the state alone would not show there.
    // Other holders of this shared clip see the change.
    clip->wrapMode = mode;
}

void LegacyAnimationAction::OnCreate() {
    StateOf(*this, clip);
}

REFLECT(LegacyAnimationSequenceAction);

void LegacyAnimationSequenceAction::FinalizeAction(bool) {
    if (!members.empty()) Play(*this, members.back().clip).SetNormalizedTime(1);
    CallOnActionDoneEvent();
}

void LegacyAnimationSequenceAction::OnStep(float deltaTime, bool) {
    if (WaitsOutDelay(deltaTime)) return;
    if (!std::exchange(isPlayed, true)) Play(*this, members.front().clip);
    // At most one hand-over happens in a step, so a long step catches up over the next ones. The
    // fade is that of the leaving member.
    if (currentPlayingIndex < playForList.size() && timeElapsedInSec >= playForList[currentPlayingIndex]) {
        const float fade = members[currentPlayingIndex].crossFadeLength;
        PlayerOf(*this).CrossFade(members[++currentPlayingIndex].clip->Name(), fade);
    }
    timeElapsedInSec += deltaTime;
    if (IsDone()) FinalizeAction(false);
}

// OnStep cross-fades by name alone, so the clips must be on the player before the sequence starts.
// With clips of 2, 4 and 3 seconds and a playFor of 1 on the second, the hand-over times are 2 and
// 3, and TotalLength gives 6.
void LegacyAnimationSequenceAction::Prepare() {
    if (members.empty()) Fail("Memebers cannot be empty");
    playForList.clear();
    float handOver = 0;
    for (const LegacyAnimationSequenceMember& member : members) {
        StateOf(*this, member.clip);
        handOver += member.PlayFor();
        if (&member != &members.back()) playForList.push_back(handOver);
    }
    ClearProgress();
    PlayerOf(*this).Stop();
}

void LegacyAnimationSequenceAction::ClearProgress() {
    IAction::ClearProgress();
    currentPlayingIndex = 0;
    timeElapsedInSec = 0;
    isPlayed = false;
}

float LegacyAnimationSequenceAction::TotalLength() const {
    float totalLength = 0;
    for (const LegacyAnimationSequenceMember& member : members) {
        totalLength += &member == &members.back() ? member.Duration() : member.PlayFor();
    }
    return totalLength;
}

}  // namespace Actions

namespace Tween {

REFLECT(TweenLegacyAnimation);

void TweenLegacyAnimation::Capture() {
    // Steps advance by the absolute speed, so swapping the ends is what makes the tween run
    // backwards. This happens once, so a later change of sign does not turn it round.
    if (speed < 0) std::swap(fromNormalizedTime, toNormalizedTime);
}

void TweenLegacyAnimation::Restore() {
    ClearProgress();
    HoldAt(fromNormalizedTime);
    if (isPrepared) return;
    // The player is advanced by no time while the state still stands at the start, and only then
    // is the clip stopped.
    PlayerOf(*this).Advance(0);
    PlayerOf(*this).Stop(clip->Name());
}

void TweenLegacyAnimation::Begin() {
    StateOf(*this, clip);
}

void TweenLegacyAnimation::Lerp(float normalizedTime) {
    if (!GetNode().IsActiveInWorld()) Fail("{} must be activeInHierarchy during playback", GetNode().Name());
    isPrepared = true;
    HoldAt(Engine::Lerp(fromNormalizedTime, toNormalizedTime, normalizedTime));
}

/// Unlike the other tweens, this one is at its end by the time that it reports.
void TweenLegacyAnimation::OnActionIsDone() {
    // Holding the end and clearing the flag come before the report, so a callback that resets the
    // tween does not have its work overwritten.
    HoldAt(toNormalizedTime);
    isPrepared = false;
    ReportDone();
}

void TweenLegacyAnimation::HoldAt(float normalizedTime) {
    ClipState& state = Play(*this, clip);
    state.speed = 0;
    state.SetNormalizedTime(normalizedTime);
}

}  // namespace Tween
}  // namespace UIAnimation
