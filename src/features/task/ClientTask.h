/// The tasks of the local player. What the other windows ask of it so far: what a task gives, and the reports of what
/// the player did in the client that tasks count.
#pragma once

#include <vector>

#include "core/module/IClientSystem.h"
#include "features/bag/ClientItemData.h"
#include "features/task/MainTaskData.h"
#include "types/TaskTypes.h"

namespace Modules::Client {

class ClientTask final : public IClientSystem {
    REFLECTED(ClientTask, IClientSystem)

    /// A new record of each thing that the task gives a player of the local role's sex, with its count; none for a task
    /// that the table does not have.
    ItemDataList GetTaskRewardById(uint32_t taskId) const;
    /// Tells the server that the player did this; there is no answer.
    void SendActionTask(Common::ETaskAction eTaskAction);
    /// One record for each level that has main tasks, in the table's order. The task windows keep their selection in
    /// these.
    std::vector<Common::MainTaskData>& AllMainTaskData();

private:
    std::vector<Common::MainTaskData> m_allMainTaskData;
};

}  // namespace Modules::Client
