/// The task messages: the list and the day record that the server pushes, and what the client asks of them.
#pragma once

#include <vector>

#include "features/task/TaskRecords.h"
#include "net/Message.h"
#include "types/TaskTypes.h"

namespace Modules::Network {

/// Every task of the player, after login.
struct GameMsg_S2C_Task_SyncList : Message<GameMsg_S2C_Task_SyncList, GameMsgType::MSG_S2C_Task_SyncList> {
    std::vector<TaskInfo> m_listTask;
    TaskDayInfo m_dayInfo;
    FIELDS(m_listTask, m_dayInfo)
};

/// The tasks that changed; the others keep their state.
struct GameMsg_S2C_Task_UpdateRes : Message<GameMsg_S2C_Task_UpdateRes, GameMsgType::MSG_S2C_Task_UpdateRes> {
    std::vector<TaskInfo> m_listTask;
    FIELDS(m_listTask)
};

struct GameMsg_S2C_Task_UpdateDayRes : Message<GameMsg_S2C_Task_UpdateDayRes, GameMsgType::MSG_S2C_Task_UpdateDayRes> {
    TaskDayInfo m_dayInfo;
    FIELDS(m_dayInfo)
};

/// Takes the reward of a finished task.
struct GameMsg_C2S_Task_Commit : Message<GameMsg_C2S_Task_Commit, GameMsgType::MSG_C2S_Task_Commit> {
    uint16_t m_nTaskID = 0;
    FIELDS(m_nTaskID)
};

struct GameMsg_S2C_Task_CommitRes : Message<GameMsg_S2C_Task_CommitRes, GameMsgType::MSG_S2C_Task_CommitRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Draws today's random tasks; they arrive in an update.
struct GameMsg_C2S_Task_Rand : Message<GameMsg_C2S_Task_Rand, GameMsgType::MSG_C2S_Task_Rand> {};

struct GameMsg_S2C_Task_RandRes : Message<GameMsg_S2C_Task_RandRes, GameMsgType::MSG_S2C_Task_RandRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Opens the activeness box of that value.
struct GameMsg_C2S_Task_GetActiveReward
    : Message<GameMsg_C2S_Task_GetActiveReward, GameMsgType::MSG_C2S_Task_GetActiveReward> {
    uint16_t m_nActivenessScore = 0;
    FIELDS(m_nActivenessScore)
};

struct GameMsg_S2C_Task_GetActiveRewardRes
    : Message<GameMsg_S2C_Task_GetActiveRewardRes, GameMsgType::MSG_S2C_Task_GetActiveRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Something the player did in the client that a task may count; the server does not answer.
struct GameMsg_C2S_Task_Action : Message<GameMsg_C2S_Task_Action, GameMsgType::MSG_C2S_Task_Action> {
    uint8_t m_nTaskAction = 0;
    FIELDS(m_nTaskAction)
};

}  // namespace Modules::Network
