/// Each role's tasks and its day of tasks, and how its deeds count for them: `CountDeed(game, role,
/// ETask_Complete_Dance)` after a finished round. An online player hears of every change at once.
#pragma once

#include "features/task/TaskRecords.h"
#include "sandbox/server/Game.h"
#include "types/TaskTypes.h"

namespace Sandbox {

struct TaskBook {
    static constexpr const char* kSection = "tasks";
    /// The day, counted from 1970, that `dayInfo` and the daily and random tasks belong to.
    uint32_t day = 0;
    std::vector<Modules::Network::TaskInfo> tasks;
    Modules::Network::TaskDayInfo dayInfo;
    FIELDS(day, tasks, dayInfo)
};

/// Moves on every task of the role that counts this deed.
void CountDeed(Game& game, Role& role, Common::ETask_Complete_Type deed, uint32_t amount = 1);
/// Unlocks the main tasks of the role's level and counts the level itself; call after the level rose.
void CountLevel(Game& game, Role& role);

}  // namespace Sandbox
