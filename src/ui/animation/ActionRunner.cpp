/*
 * Plays the entry tree with one coroutine for each entry that is started. Run clears old progress
 * and starts the root; StepEntry then starts the children, steps its own action frame by frame,
 * and starts the entry that follows. The end is not found by walking the tree: each action reports
 * through OnActionDone, and the count of reports is held against the total that Initialize took.
 * Stopping raises m_runNumber, by which a coroutine still on the stack sees that its run is over.
 */
#include "ui/animation/ActionRunner.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace UIAnimation::Actions {

REFLECT(ActionRunner);
NAMED_OPERATION(ActionRunner, Run);
NAMED_OPERATION(ActionRunner, Stop);

bool ActionRunner::Run() {
    if (!IsAlive() || !GetNode().IsActiveInWorld()) return false;
    Initialize();
    const ActionEntry* root = entryContainer.RootEntry();
    if (!root) return false;
    // A paused run still has its coroutines, so setting the status is enough to go on; a run
    // already playing is left alone.
    if (m_status != RunnerStatus::Stop) {
        m_status = RunnerStatus::Play;
        return true;
    }

    // A looping block goes on stepping after the run has been counted as finished.
    StopStepping();
    ClearProgressFrom(*root);
    PrepareEntry(*root);
    numOfFinishedActionEntry = 0;
    // The count and the status must be set before the root starts: if an action finishes within
    // that call, the status may already be back at Stop, and setting Play afterwards would hide
    // it.
    m_status = RunnerStatus::Play;
    StartEntry(*root);
    return true;
}

void ActionRunner::Pause() {
    // The coroutines keep running during a pause and pass shouldPause to each step.
    if (m_status == RunnerStatus::Play) m_status = RunnerStatus::Pause;
}

void ActionRunner::Stop() {
    StopStepping();
    ResetRunner();
}

void ActionRunner::Abort() {
    if (m_status == RunnerStatus::Stop) return;
    StopStepping();
    // The status is Stop before the event is raised, so a handler that calls Run starts afresh.
    PrepareRunner();
    OnFinishedAllActionsEvent();
}

void ActionRunner::FastForward() {
    Stop();
    if (const ActionEntry* root = entryContainer.RootEntry()) FinalizeEntryFrom(*root);
}

void ActionRunner::Initialize() {
    // The flag is set before the work begins, so later calls return at once and the callbacks are
    // not bound twice.
    if (std::exchange(isInitialized, true)) return;
    ActionEntryDictionary& entries = entryContainer.EntryDict();
    if (entries.Count() == 0) entries.OnAfterDeserialize();
    if (!entryContainer.RootEntry()) entryContainer.AddSequence(steps);

    PrepareRunner();
    numOfExecutableActionEntry = 0;
    for (const auto& [id, entry] : entries) {
        // Blocks and entries without an action report nothing; counting them would put the total
        // out of reach.
        if (entry.IsBlock() || !entry.PrimaryAction()) continue;
        ++numOfExecutableActionEntry;
        entry.PrimaryAction()->OnActionDone.Add(Bind(this, &ActionRunner::OnExecutableActionEntryIsDone));
    }
}

void ActionRunner::ReInitialize() {
    isInitialized = false;
    Initialize();
}

void ActionRunner::PrepareRunner() {
    numOfFinishedActionEntry = 0;
    m_status = RunnerStatus::Stop;
}

void ActionRunner::ResetRunner() {
    PrepareRunner();
    for (const auto& [id, entry] : entryContainer.EntryDict()) entry.ResetAction();
}

void ActionRunner::PrepareEntry(const ActionEntry& entry) {
    for (const ActionEntry* child : entry.GetChildEntries(entryContainer)) PrepareEntry(*child);
    entry.PrepareAction();
}

void ActionRunner::ResetEntryFrom(const ActionEntry& entry) {
    TraverseFromEntry(entry, &ActionEntry::ResetAction);
}

void ActionRunner::FinalizeEntryFrom(const ActionEntry& entry) {
    TraverseFromEntry(entry, [](const ActionEntry& visited) {
        if (!visited.IsBlock() && visited.PrimaryAction()) visited.PrimaryAction()->FinalizeAction(true);
    });
}

void ActionRunner::TraverseFromEntry(const ActionEntry& entry, const Procedure& procedure) {
    VisitSubTree(entry, procedure);
    VisitFollowers(entry, procedure);
}

void ActionRunner::OnCreate() {
    Initialize();
}

void ActionRunner::OnDisable() {
    // A paused runner is not fast-forwarded, even with the flag set; it only stops.
    if (fastforwardOnDisable && m_status == RunnerStatus::Play) return FastForward();
    StopStepping();
    PrepareRunner();
}

void ActionRunner::StopStepping() {
    ++m_runNumber;
    StopAllRoutines();
}

void ActionRunner::StartEntry(const ActionEntry& entry) {
    StartRoutine(StepEntry(entry));
}

/// Without this, a block would take entries whose turn has not come yet as done in the run before.
void ActionRunner::ClearProgressFrom(const ActionEntry& entry) {
    TraverseFromEntry(entry, [](const ActionEntry& visited) {
        if (visited.PrimaryAction()) visited.PrimaryAction()->ClearProgress();
    });
}

// The entry is taken by value because the coroutine outlives the call, and a reference into the
// container ends when entries are removed.
Routine ActionRunner::StepEntry(ActionEntry entry) {
    const unsigned run = m_runNumber;
    const auto isFinished = [&] { return entry.IsParallelBlockFinished(entryContainer); };

    for (const ActionEntry* child : entry.GetChildEntries(entryContainer)) {
        StartEntry(*child);
        if (run != m_runNumber) co_return;
    }
    while (entry.IsPlayable()) {
        entry.StepAction(Time::Delta(), m_status == RunnerStatus::Pause);
        if (run != m_runNumber) co_return;
        // The second check saves a frame: an action that completes in this step lets its follower
        // start in the same frame.
        if (entry.IsPlayable()) co_await NextFrame();
    }

    if (const ActionEntry* next = entryContainer.GetEntry(entry.nextId)) {
        // An executable entry is done once the loop above ends, but a block has no action of its
        // own and must wait for its children.
        if (entry.IsBlock()) co_await Until(isFinished);
        PrepareEntry(*next);
        StartEntry(*next);
    }

    if (!entry.IsBlock() || entry.entryWrapMode != ActionEntry::ActionEntryWrapMode::Loop) co_return;
    co_await Until(isFinished);
    // Without this wait, a block whose children finish at once would restart endlessly within one
    // frame.
    co_await NextFrame();
    ResetEntryFrom(entry);
    // The children still count as done from the last pass; unless that is cleared, the new pass
    // could take itself for finished before later entries had played.
    ClearProgressFrom(entry);
    PrepareEntry(entry);
    StartEntry(entry);
}

// For a block 1 whose child 2 is followed by 3, the order is 1, 3, 2.
void ActionRunner::VisitSubTree(const ActionEntry& entry, const Procedure& procedure) {
    procedure(entry);
    for (const ActionEntry* child : entry.GetChildEntries(entryContainer)) {
        VisitFollowers(*child, procedure);
        VisitSubTree(*child, procedure);
    }
}

void ActionRunner::VisitFollowers(const ActionEntry& entry, const Procedure& procedure) {
    if (const ActionEntry* next = entryContainer.GetEntry(entry.nextId)) TraverseFromEntry(*next, procedure);
}

void ActionRunner::OnExecutableActionEntryIsDone() {
    // With three actions, the first two reports return here and the third raises the event.
    if (++numOfFinishedActionEntry != numOfExecutableActionEntry) return;
    PrepareRunner();
    OnFinishedAllActionsEvent();
}

}  // namespace UIAnimation::Actions
