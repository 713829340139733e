/// Fishing: the avatar and its rod play a chain of matching animations.
#pragma once

#include <map>

#include "character/Motion.h"
#include "character/states/PlayerState.h"

namespace Engine {
class ClipPlayer;
}

namespace Modules {

/// The steps of the chain.
enum class FishingState {
    None,
    Start,
    Idle,
    PullRod_End,
    PullRod_Start,
    PullRod_Idle,
    PullRod_Idle_Left,
    PullRod_Idle_Right,
};

/// What the avatar and its rod play in one step.
struct FishingAnimName {
    std::string_view FishingRodAnimName_Gril;
    std::string_view FishingRodAnimName_Boy;
    std::string_view PlayerAnimName;
};

/// Casts as soon as rod and clips have loaded, and then waits. The last step goes on until another is queued.
class PlayerFishingState : public PlayerState {
public:
    static constexpr std::string_view Str_FishingRodName = "yugan";
    static constexpr std::string_view Str_WaterEffectName = "water";

    /// The clips of every step but `None`.
    static const std::map<FishingState, FishingAnimName>& dicFishingName();

    /// Empty for `None`, as is the rod's.
    static std::string GetPlayerAnimName(FishingState step);
    std::string GetFishingRodName(FishingState step) const;

    /// With `isClear`, the step replaces the queue and cuts the present one short.
    void AddFishingState(FishingState step, bool isClear);
    void Update() override;

    Handle<Node> targetPoint;

protected:
    /// The state plays, and so loads, the first `clipCount` steps of the table.
    PlayerFishingState(PlayerStateType type, size_t clipCount) : PlayerState(type), m_clipCount(clipCount) {}

private:
    void Enter() override;
    void Exit() override;
    void OnLoadFinished();
    void PlayNextState();

    const size_t m_clipCount;
    int m_pendingLoads = 0;
    Handle<ClipPlayer> m_fishingRodAnim;
    Handle<Node> m_waterEffectObj;
    std::deque<FishingState> m_stateQueue;
    FishingState m_currentState = FishingState::None;
    ClipTimer m_stepEnd;
};

class PlayerAutoFishingState final : public PlayerFishingState {
public:
    static constexpr auto kType = PlayerStateType::AutoFishing;
    PlayerAutoFishingState() : PlayerFishingState(kType, 2) {}
};

/// Also reels in, as the fishing game tells it.
class PlayerManualFishingState final : public PlayerFishingState {
public:
    static constexpr auto kType = PlayerStateType::ManualFishing;
    PlayerManualFishingState() : PlayerFishingState(kType, 7) {}

    void PlayPullRodStartAnim();
    void PlayPullRodEndAnim();
    void PlayLeftOrRightPullRodAnim(bool isLeft);
};

}  // namespace Modules
