/// The seven-day event's claims: a login day's reward, a time online's reward, a stamp, and an exchange.
#pragma once

#include "features/activity/sevendays/SevenDaysRecords.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

struct GameMsg_C2S_GetActivitySevenDaysLoginReward
    : Message<GameMsg_C2S_GetActivitySevenDaysLoginReward, GameMsgType::MSG_C2S_GetActivitySevenDaysLoginReward> {
    /// The login day.
    uint8_t m_nRewardID = 0;
    FIELDS(m_nRewardID)
};

struct GameMsg_S2C_GetActivitySevenDaysLoginRewardRes
    : Message<GameMsg_S2C_GetActivitySevenDaysLoginRewardRes, GameMsgType::MSG_S2C_GetActivitySevenDaysLoginRewardRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nRewardID = 0;
    FIELDS(m_nMsgCode, m_nRewardID)
};

struct GameMsg_C2S_GetActivitySevenDaysOnlineReward
    : Message<GameMsg_C2S_GetActivitySevenDaysOnlineReward, GameMsgType::MSG_C2S_GetActivitySevenDaysOnlineReward> {
    uint8_t m_nRewardID = 0;
    FIELDS(m_nRewardID)
};

struct GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes
    : Message<GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes,
              GameMsgType::MSG_S2C_GetActivitySevenDaysOnlineRewardRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nRewardID = 0;
    /// Seconds online as the server counts them; the client keeps its own count from the list of activities.
    uint32_t m_nOnlineTime = 0;
    FIELDS(m_nMsgCode, m_nRewardID, m_nOnlineTime)
};

struct GameMsg_C2S_GetActivitySevenDaysActiveReward
    : Message<GameMsg_C2S_GetActivitySevenDaysActiveReward, GameMsgType::MSG_C2S_GetActivitySevenDaysActiveReward> {
    uint8_t m_nRewardID = 0;
    FIELDS(m_nRewardID)
};

struct GameMsg_S2C_GetActivitySevenDaysActiveRewardRes
    : Message<GameMsg_S2C_GetActivitySevenDaysActiveRewardRes,
              GameMsgType::MSG_S2C_GetActivitySevenDaysActiveRewardRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nRewardID = 0;
    FIELDS(m_nMsgCode, m_nRewardID)
};

struct GameMsg_C2S_ActivitySevenDaysExchange
    : Message<GameMsg_C2S_ActivitySevenDaysExchange, GameMsgType::MSG_C2S_ActivitySevenDaysExchange> {
    uint8_t m_nExchangeID = 0;
    FIELDS(m_nExchangeID)
};

struct GameMsg_S2C_ActivitySevenDaysExchangeRes
    : Message<GameMsg_S2C_ActivitySevenDaysExchangeRes, GameMsgType::MSG_S2C_ActivitySevenDaysExchangeRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nExchangeID = 0;
    ExchangeData m_ExchangeData;
    /// What was given; it reaches the bag by the bag's own push.
    ItemInfo m_itemReward;
    FIELDS(m_nMsgCode, m_nExchangeID, m_ExchangeData, m_itemReward)
};

}  // namespace Modules::Network
