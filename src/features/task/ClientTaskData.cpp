/*
 * Joins a server record to its table row and defines the order in which tasks are listed.
 * CreateTask builds an object through UpdateData, and later pushes call UpdateData on the same
 * object, so both paths fill it alike. The sort order uses only the state and the id.
 */
#include "features/task/ClientTaskData.h"

#include "core/script/Patchable.h"
#include "data/tables/Config_t_task.h"

namespace Modules::Client {

using namespace Common;

std::shared_ptr<ClientTaskData> ClientTaskData::CreateTask(const Network::TaskInfo& info) {
    PATCHABLE_STATIC(ClientTaskData::CreateTask, info);
    auto task = std::make_shared<ClientTaskData>();
    task->UpdateData(info);
    return task;
}

void ClientTaskData::UpdateData(const Network::TaskInfo& info) {
    PATCHABLE(ClientTaskData::UpdateData, info);
    _taskID = info.m_nTaskID;
    progress = info.m_nProgress;
    _State = static_cast<Common::ETaskState>(info.m_nState);
    _ConfigData = Config_t_task::Instance()->GetConfig(_taskID);
    // The id, progress and state are already copied here, so a task without a row still follows
    // the server.
    if (!_ConfigData) return;
    taskType = _ConfigData->f_Story;
    // Derived from the kind at each update, so at most one flag is true. A dance-club task has all
    // four false.
    isActivityTask = taskType == ETaskType::Activity;
    isMainTask = taskType == ETaskType::Main;
    isActiveTask = taskType == ETaskType::Active;
    isRandomTask = taskType == ETaskType::Random;
}

namespace {

int RankOf(Common::ETaskState state) {
    switch (state) {
        case ETaskState::ETaskState_Completed: return 0;
        case ETaskState::ETaskState_None:
        // Shares a rank with the state above, so id alone orders those two among each other.
        case ETaskState::ETaskState_Accepted: return 1;
        case ETaskState::ETaskState_HasReward: return 2;
        default: return 3;
    }
}

}  // namespace

bool TaskOrderBefore(const ClientTaskData& a, const ClientTaskData& b) {
    const int rankA = RankOf(a.ETaskState());
    const int rankB = RankOf(b.ETaskState());
    // Rank decides before id: completed task 30 comes before accepted task 10, while accepted 10
    // comes before accepted 12.
    if (rankA != rankB) return rankA < rankB;
    return a.TaskID() < b.TaskID();
}

uint16_t ClientTaskData::TaskID() const {
    SCRIPT_CALLABLE(ClientTaskData::TaskID);
    return _taskID;
}

Common::Found<const Common::Item_t_task> ClientTaskData::ConfigData() const {
    SCRIPT_CALLABLE(ClientTaskData::ConfigData);
    return _ConfigData;
}

uint32_t ClientTaskData::Progress() const {
    SCRIPT_CALLABLE(ClientTaskData::Progress);
    return progress;
}

Common::ETaskState ClientTaskData::ETaskState() const {
    SCRIPT_CALLABLE(ClientTaskData::ETaskState);
    return _State;
}

void ClientTaskData::SetETaskState(Common::ETaskState state) {
    SCRIPT_CALLABLE(ClientTaskData::SetETaskState, state);
    // Changes the shared object, so each list that holds it sees the new state, but nothing is
    // sorted or counted again.
    _State = state;
}

Common::ETaskType ClientTaskData::ETaskType() const {
    SCRIPT_CALLABLE(ClientTaskData::ETaskType);
    return taskType;
}

}  // namespace Modules::Client
