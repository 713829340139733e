/// The task block: tasks and their rewards.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct TaskMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_TASK> {};

class TaskOperations {
public:
    // The first type is the message sent and the second its reply, so the pairing of the two is
    // fixed here at compile time.
    Request<struct GameMsg_C2S_Task_Commit, struct GameMsg_S2C_Task_CommitRes> SendMsgCommitTask;
    Request<struct GameMsg_C2S_Task_Rand, struct GameMsg_S2C_Task_RandRes> SendMsgRandomTask;
    Request<struct GameMsg_C2S_Task_GetActiveReward, struct GameMsg_S2C_Task_GetActiveRewardRes> SendMsgGetActiveReward;
    // Unlike the three requests above, this one names no reply type, so the declaration offers no
    // typed result.
    Request<struct GameMsg_C2S_Task_Action> SendMsgActionTask;

    Push<struct GameMsg_S2C_Task_SyncList> RegPushMsgSyncTaskList;
    Push<struct GameMsg_S2C_Task_UpdateRes> RegPushMsgUpdateTaskRes;
    Push<struct GameMsg_S2C_Task_UpdateDayRes> RegPushMsgUpdateDayTaskRes;
};

}  // namespace Modules::Network
