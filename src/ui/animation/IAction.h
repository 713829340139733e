/// One step of a window's animation: a component on the node that it animates, played by an `ActionRunner`.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace UIAnimation {
using namespace Engine;
}

namespace UIAnimation::Actions {

class IAction : public Component {
    REFLECTED(IAction, Component)

    enum class ActionType { Tween = 0, LegacyAnimation = 1, Callback = 2 };

    /// Jumps to the end and reports the completion.
    virtual void FinalizeAction(bool isFastforward) = 0;
    virtual bool IsDone() const = 0;
    virtual void OnStep(float deltaTime, bool shouldPause) = 0;
    /// Undoes what the action did, as far as it can.
    virtual void ResetStatus() = 0;
    /// Gets ready to play, when its turn has come.
    virtual void Prepare() = 0;
    /// Forgets how far the last run got, without touching what it animates.
    virtual void ClearProgress() { timeElapsedDuringDelay = 0; }

    ActionType MyType() const { return myType; }
    bool IsRunning() const { return isRunning; }
    float TimeElapsedDuringDelay() const { return timeElapsedDuringDelay; }

    std::string description;
    float delaySeconds = 0;
    FIELDS(description, delaySeconds)

    CallbackList<> OnActionDone;

protected:
    explicit IAction(ActionType type) : myType(type) {}

    /// Spends this step on the delay, unless that is over. The step in which it runs out is spent whole.
    bool WaitsOutDelay(float deltaTime);
    void CallOnActionDoneEvent() const { OnActionDone(); }

    bool isRunning = false;

private:
    ActionType myType;
    float timeElapsedDuringDelay = 0;
};

/// Calls the operations that the layout lists.
class CallbackAction final : public IAction {
    REFLECTED(CallbackAction, IAction)

    CallbackAction() : IAction(ActionType::Callback) {}

    void FinalizeAction(bool isFastforward) override;
    bool IsDone() const override { return isCalled; }
    void OnStep(float deltaTime, bool shouldPause) override;
    void ResetStatus() override {}
    void Prepare() override { ClearProgress(); }
    void ClearProgress() override;

    CallbackList<> callback;
    FIELDS(callback)

private:
    bool isCalled = false;
};

}  // namespace UIAnimation::Actions
