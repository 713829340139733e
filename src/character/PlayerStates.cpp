/*
 * Turns requests such as dancing, fishing or walking into states and gives them to the avatar's
 * state machine. `InitFSM` has to come first; before it and after `DestroyFSM`, `ChangeState`
 * drops what it is given. Calls that steer a running action reach it through `Doing` and do
 * nothing in any other state. With an action card, the asker leads and also sends the partner into
 * the matching state.
 */
#include "character/Player.h"
#include "character/cards/ActionCardStates.h"
#include "character/states/BasicStates.h"
#include "character/states/DanceStates.h"
#include "character/states/FishingStates.h"
#include "character/states/PlayerStateCtrl.h"
#include "character/states/PlayerStateFactory.h"

namespace Modules {

using namespace PlayerStateFactory;

namespace {

/// The state that the avatar is in or on its way into, if it is a `T`.
template <class T>
T* Doing(const Player& player) {
    // During a change this looks at the latest request, so a state that has been asked for but not
    // yet entered can already be steered.
    return player.StateCtrl() ? player.StateCtrl()->Latest<T>() : nullptr;
}

}  // namespace

void Player::InitFSM() {
    // The callback reports each state that is left, which is how `Move` learns that a walk has
    // ended.
    m_stateCtrl = MakeOwned<PlayerStateCtrl>(*this, Bind(this, &Player::OnStateExiteCallback));
    PlayIdleAnim();
}

void Player::DestroyFSM() {
    // The machine is taken out of the member before it shuts down, so a state that asks for
    // another one while it exits finds no machine to ask.
    if (const Owned<PlayerStateCtrl> machine = std::move(m_stateCtrl)) machine->Shutdown();
}

void Player::ChangeState(std::unique_ptr<PlayerState> state) {
    if (m_stateCtrl) m_stateCtrl->ChangeState(std::move(state));
}

void Player::OnStateExiteCallback(PlayerStateType type) {
    if (type != PlayerStateType::Move && type != PlayerStateType::AskerActionMove) return;
    // The member is emptied before the call, so a callback that starts a new walk can store its
    // own callback without losing it afterwards.
    std::exchange(m_finishMoveCallback, nullptr)();
}

PlayerStateType Player::CurrentStateType() const {
    // This is the current state, not the latest request, so during a change it can differ from
    // what `Doing` sees.
    return m_stateCtrl && m_stateCtrl->CurrState() ? m_stateCtrl->CurrState()->State : PlayerStateType::None;
}

void Player::PlayIdleAnim() {
    ChangeState(GetIdleState());
}

void Player::PlayOnlyIdleAnim() {
    ChangeState(GetOnlyIdleState());
}

void Player::PlayDanceAnim(std::shared_ptr<const DanceAnimData> animConfig, float animTime, float bpm,
                           Action<> callback) {
    ChangeState(GetDanceAnimState(std::move(animConfig), animTime, bpm, std::move(callback)));
}

void Player::PlayCustomDanceShow(std::vector<std::string> names, float speed, bool isLoop, float offsetBeginTime,
                                 Action<> finishCallback) {
    ChangeState(GetCustomDanceShowState(std::move(names), speed, isLoop, offsetBeginTime, std::move(finishCallback)));
}

void Player::ChangeCustomDanceShowAnimSpeed(float speed) {
    if (auto* show = Doing<PlayerCustomDanceShowState>(*this)) show->ChangeAnimSpeed(speed);
}

void Player::PlayOnceHoldAnim(const std::string& animName) {
    ChangeState(GetOnceHoldState(animName));
}

void Player::PlayOnceOptionalAnimState(const std::string& animName) {
    ChangeState(GetOnceActionState(animName));
}

void Player::PlayCatchEggState(Handle<ClipPlayer> eggAnim, bool isGetEgg, int eggType, Action<> finishCallback) {
    ChangeState(GetCatchEggState(eggAnim, isGetEgg, static_cast<uint8_t>(eggType), std::move(finishCallback)));
}

void Player::PlayFishingState(bool isAuto, Handle<Node> point) {
    ChangeState(isAuto ? GetAutoFishingState(point) : GetManualFishingState(point));
}

void Player::PlayPullRodStartAnim() {
    if (auto* fishing = Doing<PlayerManualFishingState>(*this)) fishing->PlayPullRodStartAnim();
}

void Player::PlayPullRodEndAnim() {
    if (auto* fishing = Doing<PlayerManualFishingState>(*this)) fishing->PlayPullRodEndAnim();
}

void Player::PlayLeftOrRightPullRodAnim(bool isLeft) {
    if (auto* fishing = Doing<PlayerManualFishingState>(*this)) fishing->PlayLeftOrRightPullRodAnim(isLeft);
}

void Player::Move(const Vec3& target, Action<> finishMove) {
    // Replaces the callback of a walk that is still going on; the earlier one is then not called.
    m_finishMoveCallback = std::move(finishMove);
    // Only the asker of a movable card takes the partner along. Everyone else walks alone.
    if (m_actionCard && m_actionAsker && m_actionCard->AnimType() == ActionCardAnimType::Movable) {
        return MoveWithCard(target);
    }
    // A walk under way just gets a new target. A new state would end the old one, and that end
    // would be reported as a finished move.
    if (auto* walk = Doing<PlayerMoveState>(*this)) return walk->ResetTargetPos(target);
    ChangeState(GetMoveState(target));
}

void Player::MoveWithCard(const Vec3& target) {
    const Handle<Player> partner = m_actionCardPartner;
    // A partner who is already in the receiving walk is left in it, so a new target does not start
    // that walk afresh.
    if (partner && !Doing<ReceiveActionMoveState>(*partner)) partner->ChangeState(GetReceiveMoveState(m_actionCard));
    if (auto* walk = Doing<AskerActionMoveState>(*this)) return walk->ResetTargetPos(target);
    ChangeState(GetAskerMoveState(m_actionCard, target));
}

void Player::Stop() {
    if (!m_actionCard) return PlayIdleAnim();
    // The receiver of a card cannot stop the pair; only the asker's call has an effect.
    if (!m_actionAsker) return;
    // The partner goes first: the end of the own walk is reported, and whoever hears it may send both on again.
    if (m_actionCardPartner) m_actionCardPartner->ChangeState(GetReceiveIdleState(m_actionCard));
    ChangeState(GetAskerIdleState(m_actionCard));
}

}  // namespace Modules
