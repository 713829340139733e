/// What a pet can be doing.
#pragma once

#include "character/Motion.h"
#include "character/pet/PetState.h"
#include "character/states/PlayerStateType.h"

namespace Modules {

class Player;

/// A pet that stands around shows its skill now and then.
class PetPastime {
public:
    /// The whole seconds between two shows, both included.
    PetPastime(int minWait, int maxWait) : m_minWait(minWait), m_maxWait(maxWait) {}

    /// The pet stands, and waits for the next show.
    void Begin(Pet& pet);
    void End();
    void Update(Pet& pet);

private:
    const int m_minWait;
    const int m_maxWait;
    std::optional<float> m_untilAction;
    ClipTimer m_actionEnd;
};

class PetIdleState final : public PetState {
public:
    static constexpr auto kType = PetStateType::Idle;
    PetIdleState() : PetState(kType) {}

private:
    void Enter() override;
};

/// Leaves the pet to its owner.
class PetMoveState final : public PetState {
public:
    static constexpr auto kType = PetStateType::Move;
    PetMoveState() : PetState(kType) {}
};

/// Shows the skill once and goes idle.
class PetSkillState final : public PetState {
public:
    static constexpr auto kType = PetStateType::Skill;
    PetSkillState() : PetState(kType) {}

    void Update() override;

private:
    void Enter() override;

    ClipTimer m_actionEnd;
};

/// Runs to its place beside the target whenever it has fallen behind.
class PetFollowState final : public PetState {
public:
    static constexpr auto kType = PetStateType::Follow;
    PetFollowState() : PetState(kType) {}

    void Update() override;

    Handle<Node> followTarget;
    /// The pet's place in the target's space.
    Callback<Vec3()> getCarryPos;

private:
    void Enter() override;
    void Exit() override;
    void KeepUp();
    void BeginMove(const Vec3& followPos);

    Handle<NavAgent> m_petAgent;
    Handle<NavAgent> m_playerAgent;
    Walk m_walk;
    /// Frames spent behind since the last path was found.
    int m_resetPointCount = 0;
    PetPastime m_pastime{10, 19};
};

/// Stands in for a player's body.
class PetAvatarState final : public PetState {
public:
    static constexpr auto kType = PetStateType::Avatar;
    PetAvatarState() : PetState(kType) {}

    void Update() override;

    Handle<Player> PlayerCtrl;

private:
    void Enter() override;
    void Exit() override;
    void CheckPlayerState();

    PlayerStateType m_playerState = PlayerStateType::None;
    PetPastime m_pastime{5, 14};
};

/// Wanders, stands and shows its skill in the workshop.
class PetWorkState final : public PetState {
public:
    static constexpr auto kType = PetStateType::Work;
    PetWorkState() : PetState(kType) {}

    /// A point on the ground within `radius` of the origin.
    static Vec3 GetRandomPos(float radius);

    void Update() override;

    /// The middle of the floor.
    Handle<Node> Root;

private:
    enum class WorkType { Idle = 1, Move, Action };

    void Enter() override;
    void Exit() override;
    void PlayIdle();
    void RandomWorkType();
    void Wander();

    WorkType m_workType = WorkType::Idle;
    float m_untilDecision = 0;
    Vec3 m_targetPos{0};
    ClipTimer m_actionEnd;
};

}  // namespace Modules
