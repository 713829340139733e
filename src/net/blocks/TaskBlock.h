/// The task block: tasks and their rewards.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct TaskMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_TASK> {
    Slot<struct GameMsg_S2C_Task_SyncList> syncTaskList;
    Slot<struct GameMsg_S2C_Task_UpdateRes> updateTaskRes;
    Slot<struct GameMsg_S2C_Task_UpdateDayRes> updateDayTaskRes;
    Slot<struct GameMsg_S2C_Task_CommitRes> commitTaskRes;
    Slot<struct GameMsg_S2C_Task_RandRes> randomTaskRes;
    Slot<struct GameMsg_S2C_Task_GetActiveRewardRes> getActiveRewardRes;
};

class TaskOperations {
    using Slots = TaskMsgProcesser;

public:
    Request<struct GameMsg_C2S_Task_Commit, &Slots::commitTaskRes> SendMsgCommitTask;
    Request<struct GameMsg_C2S_Task_Rand, &Slots::randomTaskRes> SendMsgRandomTask;
    Request<struct GameMsg_C2S_Task_GetActiveReward, &Slots::getActiveRewardRes> SendMsgGetActiveReward;
    Request<struct GameMsg_C2S_Task_Action> SendMsgActionTask;

    Push<&Slots::syncTaskList> RegPushMsgSyncTaskList;
    Push<&Slots::updateTaskRes> RegPushMsgUpdateTaskRes;
    Push<&Slots::updateDayTaskRes> RegPushMsgUpdateDayTaskRes;
};

}  // namespace Modules::Network
