/// The base of the things that an avatar can be doing.
#pragma once

#include <string>

#include "character/StateMachine.h"
#include "character/states/PlayerStateType.h"

namespace Engine {
class ClipState;
class NavAgent;
}  // namespace Engine

namespace Modules {

class Player;

class PlayerState : public CharacterState<PlayerStateType> {
public:
    using CharacterState::CharacterState;

    /// Whether the avatar may be sent on a walk.
    virtual bool CanMove() const { return false; }

protected:
    using ClipStarted = std::function<void(const std::shared_ptr<ClipState>&)>;

    /// Loads the clip and fades to it, unless the state has been left by then.
    void StartAnim(const std::string& name, ClipStarted onStarted = {});
    /// The same for a clip that the state is all about: when it cannot be loaded, the avatar goes idle.
    void StartAnimOrIdle(const std::string& name, ClipStarted onStarted);
    Handle<NavAgent> Agent() const;

    /// Owns the machine that the state is in.
    Player* PlayerCtrl = nullptr;

private:
    friend class PlayerStateCtrl;
};

}  // namespace Modules
