/// One task of the local player: the server's record joined to its row. The lists of the task system share these.
#pragma once

#include <memory>

#include "data/Found.h"
#include "features/task/TaskRecords.h"
#include "types/TaskTypes.h"

namespace Common {
struct Item_t_task;
}

namespace Modules::Client {

class ClientTaskData {
public:
    static std::shared_ptr<ClientTaskData> CreateTask(const Network::TaskInfo& info);
    /// Copies the record and looks the row up again; without a row the kind stays as it was.
    void UpdateData(const Network::TaskInfo& info);

    uint16_t TaskID() const;
    Common::Found<const Common::Item_t_task> ConfigData() const;
    uint32_t Progress() const;
    Common::ETaskState ETaskState() const;
    void SetETaskState(Common::ETaskState state);
    /// `Max` until a row is found.
    Common::ETaskType ETaskType() const;

    bool isActivityTask = false;
    bool isMainTask = false;
    bool isActiveTask = false;
    bool isRandomTask = false;

private:
    uint16_t _taskID = 0;
    Common::Found<const Common::Item_t_task> _ConfigData;
    uint32_t progress = 0;
    Common::ETaskState _State = Common::ETaskState::ETaskState_None;
    Common::ETaskType taskType = Common::ETaskType::Max;
};

using TaskDataPtr = std::shared_ptr<ClientTaskData>;
using TaskDataList = std::vector<TaskDataPtr>;

/// One total order for every task list: finished tasks whose reward waits, then those not started or under way, then
/// those whose reward was taken, then withdrawn ones; within each, by id.
bool TaskOrderBefore(const ClientTaskData& a, const ClientTaskData& b);

}  // namespace Modules::Client
