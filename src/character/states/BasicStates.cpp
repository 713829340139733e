/*
 * Runs the avatar's basic states: each `Enter` starts a clip, the clip's start callback sets
 * timers or the vehicle's animation, and `Update` waits for an end. The move state and those that
 * play a clip once return to idle through `PlayIdleAnim`, while the hold state stays on its slowed
 * clip. Idle and move also watch `NeedCheckAnim` and change clips when the outfit or ride calls
 * for another.
 */
#include "character/states/BasicStates.h"

#include "character/Player.h"
#include "character/costume/CharacterVehicle.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace Modules {
namespace {

constexpr int kMinIdleShowWait = 10;
constexpr int kMaxIdleShowWait = 19;
/// Seconds before a single clip's end at which it gives way.
constexpr float kOnceLead = 0.3f;
constexpr float kEggLinger = 0.5f;

}  // namespace

void PlayerIdleState::Enter() {
    m_idleAnim = PlayerCtrl->GetIdleAnimName();
    m_canPlayIdleShow = false;
    PlayIdle();
    WaitForIdleShow();
}

void PlayerIdleState::Update() {
    // The flag is cleared even when the name turns out the same, so one request costs one
    // comparison.
    if (std::exchange(PlayerCtrl->NeedCheckAnim, false) && PlayerCtrl->GetIdleAnimName() != m_idleAnim) {
        m_idleAnim = PlayerCtrl->IdleAnimName();
        PlayIdle();
    }
    if (!m_canPlayIdleShow) return;
    if (!m_isPlayIdleShow) return TryIdleShow();
    if (!m_idleShowEnd.IsDue()) return;
    PlayIdle();
    WaitForIdleShow();
}

void PlayerIdleState::PlayIdle() {
    StartAnim(m_idleAnim, [this](const auto&) {
        CharacterVehicle* vehicle = PlayerCtrl->RiddenVehicle();
        if (vehicle) vehicle->PlayIdleAnim();
        // Rest animations are allowed only once the idle clip has started, and not on a vehicle.
        m_canPlayIdleShow = !vehicle;
    });
}

void PlayerIdleState::WaitForIdleShow() {
    m_isPlayIdleShow = false;
    m_idleShowEnd.Clear();
    // The upper bound is raised by one so that 19 can be drawn too.
    m_untilIdleShow = static_cast<float>(Random::Shared().Range(kMinIdleShowWait, kMaxIdleShowWait + 1));
}

void PlayerIdleState::TryIdleShow() {
    m_untilIdleShow -= Time::RealDelta();
    if (m_untilIdleShow > 0) return;
    const std::string name = PlayerCtrl->GetRandomXiuxianAnimName();
    // The wait stays used up, so the next update asks for a name again.
    if (name.empty()) return;
    // Set before the clip starts, so that updates in between don't ask for a second rest
    // animation.
    m_isPlayIdleShow = true;
    StartAnim(name, [this](const auto& clip) { m_idleShowEnd.Start(clip, 0); });
}

void PlayerMoveState::Enter() {
    m_moveAnimName = PlayerCtrl->GetMoveAnimName();
    m_walk.Begin(Agent());
    PlayMove();
    m_walk.HeadFor(m_targetPos);
}

void PlayerMoveState::ResetTargetPos(const Vec3& position) {
    // Kept as well as passed on, because `Enter` starts the walk anew and heads for the stored
    // target.
    m_targetPos = position;
    m_walk.HeadFor(position);
}

void PlayerMoveState::Update() {
    // An avatar still loading may have no agent yet: the walk sets off once it has one.
    if (!m_walk.IsUnderWay()) {
        m_walk.Begin(Agent());
        m_walk.SetSpeed(PlayerCtrl->MoveSpeed());
    }
    if (std::exchange(PlayerCtrl->NeedCheckAnim, false) && PlayerCtrl->GetMoveAnimName() != m_moveAnimName) {
        m_moveAnimName = PlayerCtrl->MoveAnimName();
        PlayMove();
    }
    if (m_walk.Steer()) PlayerCtrl->PlayIdleAnim();
}

void PlayerMoveState::PlayMove() {
    m_walk.SetSpeed(PlayerCtrl->MoveSpeed());
    StartAnim(m_moveAnimName, [this](const auto&) {
        if (CharacterVehicle* vehicle = PlayerCtrl->RiddenVehicle()) vehicle->PlayMoveAnim();
    });
}

void PlayerOnceActionState::Enter() {
    // A clip of 2 seconds is due at 1.7, so idle takes over before it has run out.
    StartAnimOrIdle(animName, [this](const auto& clip) { m_end.Start(clip, -kOnceLead); });
}

void PlayerOnceActionState::Update() {
    if (m_end.IsDue()) PlayerCtrl->PlayIdleAnim();
}

void PlayerOnceHoldState::Enter() {
    StartAnimOrIdle(animName, [this](const auto& clip) {
        m_animState = clip;
        // `Update` may have slowed this clip in an earlier hold, and it would then start slow or
        // still.
        m_animState->speed = 1;
        m_slowDown.Start(clip, -kOnceLead);
    });
}

void PlayerOnceHoldState::Update() {
    // The speed falls with the time since the slowdown began: an `Overtime` of 0.25 gives 0.75.
    if (m_slowDown.IsDue()) m_animState->speed = Lerp(1.0f, 0.0f, m_slowDown.Overtime());
}

void PlayerOnceHoldState::Exit() {
    m_animState.reset();
    m_slowDown.Clear();
}

void PlayerCatchEggState::Enter() {
    // Every kind but 1 uses the second pair. A girl who misses an egg of kind 2 plays
    // "egg_lose_02", and the egg "lose_woman".
    const std::string_view playerAnimName = AvatarClips(EggType)[IsGetEgg ? 0 : 1];
    const bool isBoy = PlayerCtrl->PlayerSex() == SexType::Boy;
    const std::string_view eggAnimName =
        IsGetEgg ? (isBoy ? boyWinName : girlWinName) : (isBoy ? boyLoseName : girlLoseName);
    StartAnimOrIdle(std::string(playerAnimName), [this, eggAnimName](const auto& clip) {
        m_end.Start(clip, kEggLinger);
        // Started from the avatar's callback, so that the egg doesn't move before the avatar's
        // clip begins.
        if (eggAnim) eggAnim->Play(eggAnimName);
    });
}

void PlayerCatchEggState::Update() {
    if (m_end.IsDue()) PlayerCtrl->PlayIdleAnim();
}

void PlayerCatchEggState::Exit() {
    m_end.Clear();
    // The member is emptied before the call, so the callback can't be reported to twice. The egg
    // still exists while it runs and is destroyed only afterwards.
    std::exchange(OnStateFinishCallback, nullptr)();
    if (const Handle<ClipPlayer> egg = std::exchange(eggAnim, nullptr)) egg->GetNode().Destroy();
}

}  // namespace Modules
