#include "ui/animation/IAction.h"

#include "engine/reflect/Class.h"

namespace UIAnimation::Actions {

REFLECT(IAction);

bool IAction::WaitsOutDelay(float deltaTime) {
    if (timeElapsedDuringDelay >= delaySeconds) return false;
    timeElapsedDuringDelay += deltaTime;
    return true;
}

REFLECT(CallbackAction);

void CallbackAction::FinalizeAction(bool) {
    isCalled = true;
    callback();
    // A callback that starts the run again has left this action waiting for its next turn.
    if (isCalled) CallOnActionDoneEvent();
}

void CallbackAction::OnStep(float deltaTime, bool shouldPause) {
    if (!shouldPause && !WaitsOutDelay(deltaTime)) FinalizeAction(false);
}

void CallbackAction::ClearProgress() {
    IAction::ClearProgress();
    isCalled = false;
}

}  // namespace UIAnimation::Actions
