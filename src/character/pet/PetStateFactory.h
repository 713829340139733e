/// Hands out a pet's states from their pools, ready for `PetStateCtrl::ChangeState`.
#pragma once

#include "character/pet/PetState.h"
#include "engine/scene/Node.h"

namespace Modules {

class Player;

namespace PetStateFactory {

using State = std::unique_ptr<PetState>;

State GetIdleState();
State GetMoveState();
State GetSkillState();
State GetFollowState(Handle<Node> target, Callback<Vec3()> getCarryPos);
State GetAvatarState(Player& player);
State GetWorkState(Handle<Node> root);

/// Returns a state that has been left to the pool of `type`, where the next getter of that type finds it.
void DisposeState(PetStateType type, State state);

}  // namespace PetStateFactory
}  // namespace Modules
