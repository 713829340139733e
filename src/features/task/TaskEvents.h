/// The events of the task system. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"
#include "features/task/MainTaskData.h"

namespace Modules::Event {

/// After a full list, an update of some tasks or a new day record.
struct RefreshTaskInfoEventArgs : EventOf<RefreshTaskInfoEventArgs> {};

/// A task's reward was taken; also for a task that the player did not hold.
struct CommitTaskResEventArgs : EventOf<CommitTaskResEventArgs> {
    uint16_t TaskId = 0;
    FIELDS(TaskId)
};

/// The activeness box of that value was opened.
struct GetActiveRewardResEventArgs : EventOf<GetActiveRewardResEventArgs> {
    uint16_t ActiveValue = 0;
    FIELDS(ActiveValue)
};

struct QuicklyCompleteResEventArgs : EventOf<QuicklyCompleteResEventArgs> {
    uint16_t TaskId = 0;
    FIELDS(TaskId)
};

struct RefreshMainTaskShowEventArgs : EventOf<RefreshMainTaskShowEventArgs> {
    uint32_t Level = 0;
    FIELDS(Level)
};

}  // namespace Modules::Event
