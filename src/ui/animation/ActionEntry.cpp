/*
 * Builds, edits and queries a tree of entries kept by value in a dictionary. Entries refer to one
 * another by id, so each link has two ends that must change together: nextId with prevId, and
 * parentId with the parent's childEntryIds. AddSequence turns a layout's steps into entries
 * through the insert and append methods, while RemoveEntry mends the links round what it takes
 * out. The runner reads the result through GetEntry and GetChildEntries.
 */
#include "ui/animation/ActionEntry.h"

#include "engine/base/Log.h"

namespace UIAnimation::Actions {
namespace {

ActionEntry ExecutableEntry(Handle<IAction> action) {
    ActionEntry entry;
    entry.set_PrimaryAction(action);
    return entry;
}

/// A step that only plays one action needs no block round it.
ActionEntry EntryFor(const ActionStep& step) {
    // A single action that loops still gets a block, because only blocks carry the wrap mode.
    if (step.play.size() == 1 && step.sequences.empty() && !step.loop) return ExecutableEntry(step.play.front());
    ActionEntry block;
    block.entryType = ActionEntryType::ParallelBlock;
    if (step.loop) block.entryWrapMode = ActionEntry::ActionEntryWrapMode::Loop;
    return block;
}

}  // namespace

void ActionEntry::AddChildId(int childId) {
    if (std::ranges::count(childEntryIds, childId) > 0) Log::Error("Entry with id: {} already contained", childId);
    childEntryIds.push_back(childId);
}

void ActionEntry::RemoveChildId(int childId) {
    const auto found = std::ranges::find(childEntryIds, childId);
    if (found != childEntryIds.end()) childEntryIds.erase(found);
}

std::vector<ActionEntry*> ActionEntry::GetChildEntries(ActionEntryContainer& container) const {
    std::vector<ActionEntry*> children;
    for (const int childId : childEntryIds) {
        if (ActionEntry* child = container.GetEntry(childId)) children.push_back(child);
    }
    return children;
}

void ActionEntry::set_PrimaryAction(Handle<IAction> action) {
    if (IsBlock()) Fail("Trying to set PrimaryAction to non-Executable entry");
    primaryAction = action;
}

void ActionEntry::StepAction(float deltaTime, bool shouldPause) const {
    // Needs an action that is not null; checking IsPlayable first ensures that.
    primaryAction->OnStep(deltaTime, shouldPause);
}

void ActionEntry::ResetAction() const {
    if (primaryAction) primaryAction->ResetStatus();
}

void ActionEntry::PrepareAction() const {
    if (primaryAction) primaryAction->Prepare();
}

bool ActionEntry::IsParallelBlockFinished(ActionEntryContainer& container) const {
    if (IsBlock()) {
        // A block without children counts as finished, since all_of holds for an empty list.
        return std::ranges::all_of(GetChildEntries(container),
                                   [&](const ActionEntry* child) { return child->IsParallelBlockFinished(container); });
    }
    // The last entry's nextId is kNotExistId, which matches no entry and ends the walk.
    const ActionEntry* last = this;
    while (const ActionEntry* next = container.GetEntry(last->nextId)) last = next;
    return !IsPlayable() && !last->IsPlayable();
}

ActionEntry* ActionEntryContainer::RootEntry() {
    if (entryDict.Count() == 0) ResetIds();
    return GetEntry(rootId);
}

int ActionEntryContainer::LatestId() {
    // The first entry takes the root's id, which is how it becomes the root.
    if (latestId < 0) latestId = rootId;
    return latestId;
}

void ActionEntryContainer::ResetIds() {
    rootId = 0;
    latestId = ActionEntry::kNotExistId;
}

ActionEntry& ActionEntryContainer::AddEntry(ActionEntry entry) {
    const int id = LatestId();
    entry.id = id;
    entryDict.Add(id, std::move(entry));
    // Ids are not filled in again after a removal: with 0, 1 and 2 stored, removing 1 still gives
    // the next entry 3.
    latestId = id + 1;
    return *GetEntry(id);
}

ActionEntry& ActionEntryContainer::InsertChildEntryTo(ActionEntry child, ActionEntry& parent) {
    if (!parent.IsBlock()) Fail("Trying to insert child entry into non-ParallelBlock parent entry");
    ActionEntry& added = AddEntry(std::move(child));
    added.parentId = parent.id;
    parent.AddChildId(added.id);
    return added;
}

ActionEntry& ActionEntryContainer::AppendEntryTo(ActionEntry nextEntry, ActionEntry& thisEntry) {
    ActionEntry& added = AddEntry(std::move(nextEntry));
    added.prevId = thisEntry.id;
    thisEntry.nextId = added.id;
    return added;
}

// In an empty container, a step playing a, then one playing b and c, gives a the id 0, a block the
// id 1 after it, and b and c the ids 2 and 3 as children of 1.
void ActionEntryContainer::AddSequence(const std::vector<ActionStep>& steps, ActionEntry* parent) {
    ActionEntry* last = nullptr;
    for (const ActionStep& step : steps) {
        if (last) {
            last = &AppendEntryTo(EntryFor(step), *last);
        } else {
            last = parent ? &InsertChildEntryTo(EntryFor(step), *parent) : &AddEntry(EntryFor(step));
        }
        if (!last->IsBlock()) continue;
        for (const Handle<IAction>& action : step.play) InsertChildEntryTo(ExecutableEntry(action), *last);
        // Only the first entry of the nested sequence becomes a child of the block; the rest hang
        // on it by nextId.
        for (const std::vector<ActionStep>& sequence : step.sequences) AddSequence(sequence, last);
    }
}

void ActionEntryContainer::RemoveEntry(const ActionEntry& entry) {
    // The copy is needed because removing a child edits the stored entry's childEntryIds, the very
    // list the loop below would otherwise be walking.
    const ActionEntry removed = entry;
    for (const int childId : removed.childEntryIds) RemoveSequence(childId);

    ActionEntry* next = GetEntry(removed.nextId);
    if (next) next->prevId = removed.prevId;
    // When the root goes and nothing follows it, its id is given out again, so that the next entry
    // added becomes the root. With a follower, the root moves on to that one instead.
    if (removed.id == rootId && !next) latestId = removed.id;
    if (removed.id == rootId && next) rootId = next->id;
    if (ActionEntry* previous = GetEntry(removed.prevId)) previous->nextId = removed.nextId;
    if (ActionEntry* parent = GetEntry(removed.parentId)) {
        parent->RemoveChildId(removed.id);
        // The follower becomes the head of the child sequence and takes over the parent, which
        // only a head has.
        if (next) parent->AddChildId(next->id);
        if (next) next->parentId = parent->id;
    }
    entryDict.Remove(removed.id);
}

// Takes out the followers first and the head last: 5, 6, 7 go in the order 6, 7, 5. Were the head
// removed first, looking up firstId would find nothing and the rest would stay behind.
void ActionEntryContainer::RemoveSequence(int firstId) {
    while (const ActionEntry* first = GetEntry(firstId)) {
        const ActionEntry* next = GetEntry(first->nextId);
        RemoveEntry(next ? *next : *first);
    }
}

void ActionEntryContainer::RemoveAllEntries() {
    entryDict.Clear();
    ResetIds();
}

}  // namespace UIAnimation::Actions
