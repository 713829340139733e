/// The battle pass's requests and pushes: take what is due, buy levels, swap a task, and the new level.
#pragma once

#include "net/Message.h"

namespace Modules::Network {

struct GameMsg_C2S_ActivityIdolRoad_GetReward
    : Message<GameMsg_C2S_ActivityIdolRoad_GetReward, GameMsgType::MSG_C2S_ActivityIdolRoad_GetReward> {};

struct GameMsg_S2C_ActivityIdolRoad_GetRewardRes
    : Message<GameMsg_S2C_ActivityIdolRoad_GetRewardRes, GameMsgType::MSG_S2C_ActivityIdolRoad_GetRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ActivityIdolRoad_BuyLevel
    : Message<GameMsg_C2S_ActivityIdolRoad_BuyLevel, GameMsgType::MSG_C2S_ActivityIdolRoad_BuyLevel> {
    /// How many levels, not the level to reach.
    uint8_t m_nBuyLevel = 0;
    FIELDS(m_nBuyLevel)
};

struct GameMsg_S2C_ActivityIdolRoad_BuyLevelRes
    : Message<GameMsg_S2C_ActivityIdolRoad_BuyLevelRes, GameMsgType::MSG_S2C_ActivityIdolRoad_BuyLevelRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_ActivityIdolRoad_UpdateLvel
    : Message<GameMsg_S2C_ActivityIdolRoad_UpdateLvel, GameMsgType::MSG_S2C_ActivityIdolRoad_UpdateLvel> {
    uint8_t m_nLevel = 0;
    /// Total experience.
    uint32_t m_nExp = 0;
    FIELDS(m_nLevel, m_nExp)
};

struct GameMsg_C2S_ActivityIdolRoad_RefreshTask
    : Message<GameMsg_C2S_ActivityIdolRoad_RefreshTask, GameMsgType::MSG_C2S_ActivityIdolRoad_RefreshTask> {
    uint16_t m_nTaskID = 0;
    FIELDS(m_nTaskID)
};

struct GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes
    : Message<GameMsg_S2C_ActivityIdolRoad_RefreshTaskRes, GameMsgType::MSG_S2C_ActivityIdolRoad_RefreshTaskRes> {
    uint32_t m_nMsgCode = 0;
    /// The new task reaches the player through the task list.
    uint16_t m_nNewTaskID = 0;
    FIELDS(m_nMsgCode, m_nNewTaskID)
};

}  // namespace Modules::Network
