/// The states in which an action card is played: begin, idle, move and end, for its asker and for its receiver.
#pragma once

#include "character/Motion.h"
#include "character/cards/PlayerActionCard.h"
#include "character/states/PlayerState.h"

namespace Modules {

struct SceneActionData;

// Common part of all the states. Enter and Exit are final, so a subclass cannot change their
// order; it adds its share through OnEnter, OnExit and the update methods.
class PlayerActionCardState : public PlayerState {
public:
    /// The card's clip for this state and the sexes of the two.
    std::string AnimName() const;
    bool CanMove() const final;

    // The state lets go of these when it is left.
    std::shared_ptr<PlayerActionCard> Card;
    /// The state's clip, once it has started.
    std::shared_ptr<ClipState> AnimState;
    /// Null unless an asker plays with a scene's furniture.
    std::shared_ptr<SceneActionData> ActionData;

protected:
    PlayerActionCardState(PlayerStateType type, CardRole role, CardPhase phase)
        : PlayerState(type), m_role(role), m_phase(phase) {}

    /// The clip has been started.
    virtual void OnEnter() {}
    // Called before Card, AnimState and ActionData are released, so an override may still use
    // them.
    virtual void OnExit() {}

    bool IsClipOver() const { return m_clipEnd.IsDue(); }
    // Reads Card unchecked, so it may be called from the time Card is set until Exit resets it.
    bool IsOnce() const { return Card->AnimType() == ActionCardAnimType::Once; }
    void JoinPartner();
    void AnimateFurniture(std::string_view clip);

private:
    void Enter() final;
    void Exit() final;

    // Role and phase are fixed for the life of the state. With the pairing they select the clip
    // name.
    const CardRole m_role;
    const CardPhase m_phase;
    ClipTimer m_clipEnd;
};

class AskerActionBeginState final : public PlayerActionCardState {
public:
    // The base constructor gets the same constant, so the type known at compile time and the one
    // in the instance agree.
    static constexpr auto kType = PlayerStateType::AskerActionBegin;
    AskerActionBeginState() : PlayerActionCardState(kType, CardRole::Asker, CardPhase::Begin) {}

    void Update() override;

private:
    void OnEnter() override;
    void OnExit() override;
    std::string ItemAnimName(const std::string& itemName) const;
};

// Has no update of its own: the state lasts until something outside it changes the state.
class AskerActionIdleState final : public PlayerActionCardState {
public:
    static constexpr auto kType = PlayerStateType::AskerActionIdle;
    AskerActionIdleState() : PlayerActionCardState(kType, CardRole::Asker, CardPhase::Idle) {}

private:
    void OnEnter() override;
};

class AskerActionMoveState final : public PlayerActionCardState {
public:
    static constexpr auto kType = PlayerStateType::AskerActionMove;
    AskerActionMoveState() : PlayerActionCardState(kType, CardRole::Asker, CardPhase::Move) {}

    void ResetTargetPos(const Vec3& position);
    void Update() override;

    // Read on entry, so it has to be set before that. Later changes go through ResetTargetPos, as
    // writing the field alone does not turn the walk.
    Vec3 DestPosition{0};

private:
    void OnEnter() override;
    void OnExit() override { m_walk.End(); }

    // Begun in OnEnter and ended in OnExit, whatever the reason for leaving.
    Walk m_walk;
};

class AskerActionEndState final : public PlayerActionCardState {
public:
    static constexpr auto kType = PlayerStateType::AskerActionEnd;
    AskerActionEndState() : PlayerActionCardState(kType, CardRole::Asker, CardPhase::End) {}

    void Update() override;

private:
    void OnExit() override;
};

// Plays its clip where the receiver stands; the idle and move states are the ones that join the
// asker.
class ReceiveActionBeginState final : public PlayerActionCardState {
public:
    static constexpr auto kType = PlayerStateType::ReceiveActionBegin;
    ReceiveActionBeginState() : PlayerActionCardState(kType, CardRole::Receiver, CardPhase::Begin) {}

    void Update() override;

private:
    void OnEnter() override;
    void OnExit() override;
};

// Takes the asker's place once, on entry, whereas the move state does so again at every late
// update.
class ReceiveActionIdleState final : public PlayerActionCardState {
public:
    static constexpr auto kType = PlayerStateType::ReceiveActionIdle;
    ReceiveActionIdleState() : PlayerActionCardState(kType, CardRole::Receiver, CardPhase::Idle) {}

private:
    void OnEnter() override { JoinPartner(); }
};

/// Rides along with the asker.
class ReceiveActionMoveState final : public PlayerActionCardState {
public:
    static constexpr auto kType = PlayerStateType::ReceiveActionMove;
    ReceiveActionMoveState() : PlayerActionCardState(kType, CardRole::Receiver, CardPhase::Move) {}

    // The asker steers in Update, so copying in LateUpdate follows that movement.
    void LateUpdate() override { JoinPartner(); }

private:
    void OnEnter() override;
};

class ReceiveActionEndState final : public PlayerActionCardState {
public:
    static constexpr auto kType = PlayerStateType::ReceiveActionEnd;
    ReceiveActionEndState() : PlayerActionCardState(kType, CardRole::Receiver, CardPhase::End) {}

    void Update() override;

private:
    void OnExit() override;
};

}  // namespace Modules
