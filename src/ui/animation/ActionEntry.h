/// The tree that an `ActionRunner` plays: entries that follow each other, and blocks whose children start together.
#pragma once

#include <vector>

#include "ui/animation/IAction.h"
#include "ui/library/SerializableDictionary.h"

namespace UIAnimation::Actions {

class ActionEntryContainer;

NAMED_ENUM(ActionEntryType, int, Executable, ParallelBlock);

struct ActionEntry {
    NAMED_MEMBER_ENUM(ActionEntryWrapMode, int, Clamp, Loop);

    static constexpr int kNotExistId = -1;

    bool HasParent() const { return parentId != kNotExistId; }
    bool HasNext() const { return nextId != kNotExistId; }
    bool HasPrev() const { return prevId != kNotExistId; }
    void ResetNextId() { nextId = kNotExistId; }
    void ResetPrevId() { prevId = kNotExistId; }

    bool IsBlock() const { return entryType == ActionEntryType::ParallelBlock; }
    bool HasChild() const { return IsBlock() && !childEntryIds.empty(); }
    void AddChildId(int childId);
    void RemoveChildId(int childId);
    /// Ids that the container lacks are left out.
    std::vector<ActionEntry*> GetChildEntries(ActionEntryContainer& container) const;

    Handle<IAction> PrimaryAction() const { return primaryAction; }
    /// Throws for a block.
    void set_PrimaryAction(Handle<IAction> action);
    bool IsPlayable() const { return primaryAction && !primaryAction->IsDone(); }
    void StepAction(float deltaTime, bool shouldPause) const;
    void ResetAction() const;
    void PrepareAction() const;

    /// A block has finished when its children have; of a sequence only the first and the last entry are looked at.
    bool IsParallelBlockFinished(ActionEntryContainer& container) const;

    ActionEntryWrapMode entryWrapMode = ActionEntryWrapMode::Clamp;  ///< Of a block.
    int id = 0;
    int parentId = kNotExistId;  ///< Only the first entry of a sequence has a parent.
    int nextId = kNotExistId;
    int prevId = kNotExistId;
    std::vector<int> childEntryIds;
    ActionEntryType entryType = ActionEntryType::Executable;

private:
    Handle<IAction> primaryAction;
    FIELDS(entryWrapMode, id, parentId, nextId, prevId, childEntryIds, entryType, primaryAction)
};

using ActionEntryDictionary = PelloroUISystem::SerializableDictionary<int, ActionEntry>;

/// How a layout writes a tree: a sequence is a list of these, and all that one of them names starts together.
struct ActionStep {
    std::vector<Handle<IAction>> play;
    std::vector<std::vector<ActionStep>> sequences;
    bool loop = false;
    FIELDS(play, sequences, loop)
};

/// Entries are stored by value: a reference to one lasts until an entry is removed.
class ActionEntryContainer {
public:
    /// Null when there is no such entry.
    ActionEntry* GetEntry(int id) { return entryDict.TryGetValue(id); }
    ActionEntry* RootEntry();
    ActionEntryDictionary& EntryDict() { return entryDict; }

    /// The id that the next entry will get.
    int LatestId();
    void set_LatestId(int id) { latestId = id; }
    void ResetIds();

    // Each gives the stored entry.
    ActionEntry& AddEntry(ActionEntry entry);
    ActionEntry& InsertChildEntryTo(ActionEntry child, ActionEntry& parent);
    /// An entry that followed `thisEntry` before is cut off.
    ActionEntry& AppendEntryTo(ActionEntry nextEntry, ActionEntry& thisEntry);
    /// Adds a sequence as a child of `parent`, or else as the root.
    void AddSequence(const std::vector<ActionStep>& steps, ActionEntry* parent = nullptr);

    /// Removes the entry with all below it, and closes the gap in its sequence.
    void RemoveEntry(const ActionEntry& entry);
    void RemoveAllEntries();

private:
    void RemoveSequence(int firstId);

    int rootId = 0;
    int latestId = ActionEntry::kNotExistId;
    ActionEntryDictionary entryDict;
    FIELDS(rootId, latestId, entryDict)
};

}  // namespace UIAnimation::Actions
