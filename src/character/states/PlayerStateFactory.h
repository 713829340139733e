/// Hands out an avatar's states from their pools, ready for `PlayerStateCtrl::ChangeState`.
#pragma once

#include "character/states/PlayerState.h"
#include "engine/scene/Node.h"

namespace Engine {
class ClipPlayer;
}

namespace Modules {

class DanceAnimData;
class PlayerActionCard;
struct SceneActionData;

namespace PlayerStateFactory {

using State = std::unique_ptr<PlayerState>;
using Card = std::shared_ptr<PlayerActionCard>;
using ActionData = std::shared_ptr<SceneActionData>;

State GetIdleState();
State GetOnlyIdleState();
State GetMoveState(const Vec3& target);
State GetOnceHoldState(std::string animName);
State GetOnceActionState(std::string animName);
State GetCatchEggState(Handle<ClipPlayer> eggAnim, bool isGetEgg, uint8_t eggType, Action<> finishCallback);

State GetDanceAnimState(std::shared_ptr<const DanceAnimData> animConfig, float animTime, float bpm, Action<> callback);
/// Readies the states that a song of `dancers` dancers goes through, so that its moves take no memory.
void StockDanceAnimStates(size_t dancers);
State GetCustomDanceShowState(std::vector<std::string> list, float speed, bool isLoop, float offsetBeginTime,
                              Action<> callback);

State GetAutoFishingState(Handle<Node> point);
State GetManualFishingState(Handle<Node> point);

State GetAskerBeginState(Card card, ActionData data);
State GetAskerIdleState(Card card, ActionData data = {});
State GetAskerMoveState(Card card, const Vec3& dest);
State GetAskerEndState(Card card, ActionData data);
State GetReceiveBeginState(Card card);
State GetReceiveIdleState(Card card);
State GetReceiveMoveState(Card card);
State GetReceiveEndState(Card card);

/// Returns a state that has been left to the pool of `type`, where the next getter of that type finds it.
void DisposeState(PlayerStateType type, State state);

}  // namespace PlayerStateFactory
}  // namespace Modules
