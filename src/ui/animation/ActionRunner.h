/// Plays the tree of actions that a layout gives it, and tells when all of them have played.
#pragma once

#include <functional>

#include "ui/animation/ActionEntry.h"

namespace UIAnimation::Actions {

class ActionRunner final : public Component {
    REFLECTED(ActionRunner, Component)

    enum class RunnerStatus { Stop = 0, Play = 1, Pause = 2 };
    using Procedure = std::function<void(const ActionEntry&)>;

    /// Starts, or goes on after a pause. False while the node is inactive, or when there is nothing to play.
    bool Run();
    void Pause();
    /// Resets every action, and raises no event.
    void Stop();
    /// Leaves everything where it stands, and raises `OnFinishedAllActionsEvent`.
    void Abort();
    /// Resets every action and then puts each at its end.
    void FastForward();
    RunnerStatus Status() const { return m_status; }

    void Initialize();
    void ReInitialize();
    void PrepareRunner();
    void ResetRunner();

    /// Prepares the entry and those that start with it, but not those that follow them.
    void PrepareEntry(const ActionEntry& entry);
    void ResetEntryFrom(const ActionEntry& entry);
    void FinalizeEntryFrom(const ActionEntry& entry);
    /// Visits the entry, what is below it and what follows it. The head of a child sequence comes after its followers.
    void TraverseFromEntry(const ActionEntry& entry, const Procedure& procedure);

    std::string description;
    /// The tree, as layouts write it. It is used when `entryContainer` comes without entries.
    std::vector<ActionStep> steps;
    ActionEntryContainer entryContainer;
    bool fastforwardOnDisable = false;
    /// Raised when as many actions have completed as the tree holds; one in a looping block counts each time.
    CallbackList<> OnFinishedAllActionsEvent;
    FIELDS(description, steps, entryContainer, fastforwardOnDisable, OnFinishedAllActionsEvent)

private:
    void OnCreate() override;
    void OnDisable() override;

    void StopStepping();
    void StartEntry(const ActionEntry& entry);
    void ClearProgressFrom(const ActionEntry& entry);
    Routine StepEntry(ActionEntry entry);
    void VisitSubTree(const ActionEntry& entry, const Procedure& procedure);
    void VisitFollowers(const ActionEntry& entry, const Procedure& procedure);
    void OnExecutableActionEntryIsDone();

    RunnerStatus m_status = RunnerStatus::Stop;
    int numOfExecutableActionEntry = 0;
    int numOfFinishedActionEntry = 0;
    bool isInitialized = false;
    // Tells a routine that an action's callback has stopped or restarted the runner under it.
    unsigned m_runNumber = 0;
};

}  // namespace UIAnimation::Actions
