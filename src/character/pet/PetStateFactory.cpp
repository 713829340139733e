/*
 * Takes each state from the pool of its class and fills in what that state works with, such as a
 * target or a player.
 */
#include "character/pet/PetStateFactory.h"

#include "character/Player.h"
#include "character/pet/PetStates.h"

namespace Modules::PetStateFactory {

using Pool = StatePool<PetState>;

State GetIdleState() {
    return Pool::Take<PetIdleState>();
}

State GetMoveState() {
    return Pool::Take<PetMoveState>();
}

State GetSkillState() {
    return Pool::Take<PetSkillState>();
}

State GetFollowState(Handle<Node> target, Callback<Vec3()> getCarryPos) {
    auto state = Pool::Take<PetFollowState>();
    // Set before the state is handed out, because the state's `Enter` already reads the target to
    // look for its agent.
    state->followTarget = target;
    state->getCarryPos = std::move(getCarryPos);
    return state;
}

State GetAvatarState(Player& player) {
    auto state = Pool::Take<PetAvatarState>();
    state->PlayerCtrl = player;
    return state;
}

State GetWorkState(Handle<Node> root) {
    auto state = Pool::Take<PetWorkState>();
    state->Root = root;
    return state;
}

void DisposeState(PetStateType type, State state) {
    Pool::DisposeState(type, std::move(state));
}

}  // namespace Modules::PetStateFactory
