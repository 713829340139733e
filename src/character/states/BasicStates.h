/// Standing, walking, and playing one animation.
#pragma once

#include <array>

#include "character/Motion.h"
#include "character/states/PlayerState.h"

namespace Engine {
class ClipPlayer;
}

namespace Modules {

/// Stands as its costumes say, with a rest animation now and then.
class PlayerIdleState final : public PlayerState {
public:
    static constexpr auto kType = PlayerStateType::Idle;
    PlayerIdleState() : PlayerState(kType) {}

    void Update() override;
    bool CanMove() const override { return true; }

private:
    void Enter() override;
    void PlayIdle();
    void WaitForIdleShow();
    void TryIdleShow();

    std::string m_idleAnim;
    bool m_canPlayIdleShow = false;
    bool m_isPlayIdleShow = false;
    /// Real seconds.
    float m_untilIdleShow = 0;
    ClipTimer m_idleShowEnd;
};

/// Stands in the plain idle animation, whatever it wears.
class PlayerOnlyIdleState final : public PlayerState {
public:
    static constexpr auto kType = PlayerStateType::OnlyIdle;
    PlayerOnlyIdleState() : PlayerState(kType) {}

    bool CanMove() const override { return true; }

private:
    void Enter() override { StartAnim("idle"); }
};

/// Walks with the `NavAgent` on the avatar's model, and goes idle on arrival.
class PlayerMoveState final : public PlayerState {
public:
    static constexpr auto kType = PlayerStateType::Move;
    PlayerMoveState() : PlayerState(kType) {}

    void ResetTargetPos(const Vec3& position);
    void Update() override;
    bool CanMove() const override { return true; }

private:
    void Enter() override;
    void Exit() override { m_walk.End(); }
    void PlayMove();

    Vec3 m_targetPos{0};
    std::string m_moveAnimName;
    Walk m_walk;
};

/// Plays one animation and goes idle.
class PlayerOnceActionState final : public PlayerState {
public:
    static constexpr auto kType = PlayerStateType::OnceAction;
    PlayerOnceActionState() : PlayerState(kType) {}

    void Update() override;

    std::string animName;

private:
    void Enter() override;
    void Exit() override { m_end.Clear(); }

    ClipTimer m_end;
};

/// Plays one animation, which slows to a stop at its end, and stays.
class PlayerOnceHoldState final : public PlayerState {
public:
    static constexpr auto kType = PlayerStateType::OnceHold;
    PlayerOnceHoldState() : PlayerState(kType) {}

    void Update() override;

    std::string animName;

private:
    void Enter() override;
    void Exit() override;

    std::shared_ptr<ClipState> m_animState;
    ClipTimer m_slowDown;
};

/// Catches or misses an egg. However the state is left, it reports that and destroys the egg.
class PlayerCatchEggState final : public PlayerState {
public:
    static constexpr auto kType = PlayerStateType::CatchEgg;
    PlayerCatchEggState() : PlayerState(kType) {}

    // The avatar's clips, by the kind of egg.
    static constexpr std::string_view egg1WinName = "egg_win_01";
    static constexpr std::string_view egg2WinName = "egg_win_02";
    static constexpr std::string_view egg1LoseName = "egg_lose_01";
    static constexpr std::string_view egg2LoseName = "egg_lose_02";
    // The egg's clips, by the avatar's sex.
    static constexpr std::string_view boyWinName = "win_man";
    static constexpr std::string_view girlWinName = "win_woman";
    static constexpr std::string_view boyLoseName = "lose_man";
    static constexpr std::string_view girlLoseName = "lose_woman";

    /// The avatar's clip for a catch of an egg of this kind: the first when it is caught, the second when it is missed.
    static std::array<std::string_view, 2> AvatarClips(uint8_t eggType) {
        if (eggType == 1) return {egg1WinName, egg1LoseName};
        return {egg2WinName, egg2LoseName};
    }

    void Update() override;

    Handle<ClipPlayer> eggAnim;
    bool IsGetEgg = false;
    uint8_t EggType = 0;
    Action<> OnStateFinishCallback;

private:
    void Enter() override;
    void Exit() override;

    ClipTimer m_end;
};

}  // namespace Modules
