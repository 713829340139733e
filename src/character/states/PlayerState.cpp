/*
 * Gives the states a shared way to load a clip and fade to it, with callbacks bound to the present
 * visit so that a late load cannot disturb the next state.
 */
#include "character/states/PlayerState.h"

#include "character/Player.h"
#include "engine/navigation/NavAgent.h"

namespace Modules {

void PlayerState::StartAnim(const std::string& name, ClipStarted onStarted) {
    const auto start = [this, name, onStarted] {
        const std::shared_ptr<ClipState> clip = PlayerCtrl->CharacterCrossAnim(name);
        if (onStarted) onStarted(clip);
    };
    PlayerCtrl->PrepareAnim(name, DuringVisit(start));
}

void PlayerState::StartAnimOrIdle(const std::string& name, ClipStarted onStarted) {
    StartAnim(name, [this, name, onStarted](const std::shared_ptr<ClipState>& clip) {
        // The fade has already been asked for here, so the check decides between the callback and
        // idling. `onStarted` must not be empty.
        if (PlayerCtrl->HasAnim(name)) return onStarted(clip);
        Log::Warning("The avatar has no animation '{}' and goes idle instead", name);
        PlayerCtrl->PlayIdleAnim();
    });
}

Handle<NavAgent> PlayerState::Agent() const {
    return PlayerCtrl->ModelRoot()->GetComponent<NavAgent>();
}

}  // namespace Modules
