/*
 * Takes states from the pools by type, fills in what each needs before it is entered, and hands
 * them over as owned pointers. The caller owns a state until it gives it back through
 * `DisposeState`. Since a state may have been used before, a getter has to set every input that
 * the state does not clear on exit.
 */
#include "character/states/PlayerStateFactory.h"

#include "character/cards/ActionCardStates.h"
#include "character/states/BasicStates.h"
#include "character/states/DanceStates.h"
#include "character/states/FishingStates.h"

namespace Modules::PlayerStateFactory {
namespace {

using Pool = StatePool<PlayerState>;

template <class T>
State TakeForAnim(std::string animName) {
    auto state = Pool::Take<T>();
    state->animName = std::move(animName);
    return state;
}

template <class T>
State TakeForPoint(Handle<Node> point) {
    auto state = Pool::Take<T>();
    state->targetPoint = point;
    return state;
}

// Returns the concrete type, so that a getter can still set more on the state before it becomes a
// plain `State`. Leaving out `data` stores null, which also removes what an earlier use may have
// left there.
template <class T>
std::unique_ptr<T> TakeForCard(Card card, ActionData data = {}) {
    auto state = Pool::Take<T>();
    state->Card = std::move(card);
    state->ActionData = std::move(data);
    return state;
}

}  // namespace

State GetIdleState() {
    return Pool::Take<PlayerIdleState>();
}

State GetOnlyIdleState() {
    return Pool::Take<PlayerOnlyIdleState>();
}

State GetMoveState(const Vec3& target) {
    auto state = Pool::Take<PlayerMoveState>();
    state->ResetTargetPos(target);
    return state;
}

State GetOnceHoldState(std::string animName) {
    return TakeForAnim<PlayerOnceHoldState>(std::move(animName));
}

State GetOnceActionState(std::string animName) {
    return TakeForAnim<PlayerOnceActionState>(std::move(animName));
}

State GetCatchEggState(Handle<ClipPlayer> eggAnim, bool isGetEgg, uint8_t eggType, Action<> finishCallback) {
    auto state = Pool::Take<PlayerCatchEggState>();
    state->eggAnim = eggAnim;
    state->IsGetEgg = isGetEgg;
    state->EggType = eggType;
    state->OnStateFinishCallback = std::move(finishCallback);
    return state;
}

// The key frames of `animConfig` must be sorted by beat, as `DanceAnimData::Clone` leaves them.
// `animTime` is on the clock of the background music: due at 10 s and entered at 10.5 s, the dance
// starts half a second in.
State GetDanceAnimState(std::shared_ptr<const DanceAnimData> animConfig, float animTime, float bpm, Action<> callback) {
    auto state = Pool::Take<PlayerDancingState>();
    state->AnimationConfig = std::move(animConfig);
    state->DanceTime = animTime;
    state->MusicBPM = bpm;
    state->FinishCallback = std::move(callback);
    return state;
}

// Each dancer holds the state that it dances and the one that it left, and a change takes one more.
void StockDanceAnimStates(size_t dancers) {
    // Four dancers need 2 * 4 + 1 = 9 states.
    Pool::Stock<PlayerDancingState>(2 * dancers + 1);
}

State GetCustomDanceShowState(std::vector<std::string> list, float speed, bool isLoop, float offsetBeginTime,
                              Action<> callback) {
    auto state = Pool::Take<PlayerCustomDanceShowState>();
    state->nameList = std::move(list);
    // No clip is playing yet, so this only stores the speed, which each clip takes on as it
    // starts.
    state->ChangeAnimSpeed(speed);
    state->IsLoop = isLoop;
    // Despite the field's name this is in seconds, not a share of the list.
    state->BeginRatio = offsetBeginTime;
    state->FinishCallback = std::move(callback);
    return state;
}

// A null `point` is allowed and leaves the avatar in its place.
State GetAutoFishingState(Handle<Node> point) {
    return TakeForPoint<PlayerAutoFishingState>(point);
}

State GetManualFishingState(Handle<Node> point) {
    return TakeForPoint<PlayerManualFishingState>(point);
}

State GetAskerBeginState(Card card, ActionData data) {
    return TakeForCard<AskerActionBeginState>(std::move(card), std::move(data));
}

State GetAskerIdleState(Card card, ActionData data) {
    return TakeForCard<AskerActionIdleState>(std::move(card), std::move(data));
}

State GetAskerMoveState(Card card, const Vec3& dest) {
    // The move takes a destination and no action data, so `ActionData` is null here.
    auto state = TakeForCard<AskerActionMoveState>(std::move(card));
    state->ResetTargetPos(dest);
    return state;
}

State GetAskerEndState(Card card, ActionData data) {
    return TakeForCard<AskerActionEndState>(std::move(card), std::move(data));
}

State GetReceiveBeginState(Card card) {
    return TakeForCard<ReceiveActionBeginState>(std::move(card));
}

State GetReceiveIdleState(Card card) {
    return TakeForCard<ReceiveActionIdleState>(std::move(card));
}

State GetReceiveMoveState(Card card) {
    return TakeForCard<ReceiveActionMoveState>(std::move(card));
}

State GetReceiveEndState(Card card) {
    return TakeForCard<ReceiveActionEndState>(std::move(card));
}

// `type` must be the state's own type, as it alone picks the pool. The state should have been left
// first, so that its exit has dropped its clips and callbacks.
void DisposeState(PlayerStateType type, State state) {
    Pool::DisposeState(type, std::move(state));
}

}  // namespace Modules::PlayerStateFactory
