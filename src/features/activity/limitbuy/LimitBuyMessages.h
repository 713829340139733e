/// The offers that the limited buy and the celebration's shop and points mall sell for items: the server's count of
/// each offer, the exchanges, and the one event that their replies fire.
#pragma once

#include <cstdint>

#include "core/event/GameEventArgs.h"
#include "engine/base/OrderedMap.h"
#include "net/Message.h"
#include "types/ActivityTypes.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

/// The player's count of one offer, and when the server opened that count.
struct ExchangeData {
    /// Server seconds.
    uint32_t m_nOpenTime = 0;
    uint32_t m_nExchageCount = 0;
    FIELDS(m_nOpenTime, m_nExchageCount)

    bool operator==(const ExchangeData&) const = default;
};

/// Exchange id to the player's count; a later entry of an id replaces the earlier.
using ExchangeDataMap = Engine::OrderedMap<uint8_t, ExchangeData>;

struct ActivityLimitBuy {
    uint8_t m_nActivityID = 0;
    uint32_t m_nOpenTime = 0;
    ExchangeDataMap m_mapExchangeData;
    FIELDS(m_nActivityID, m_nOpenTime, m_mapExchangeData)
};

struct ActivityCelebrationExchange {
    ExchangeDataMap m_mapExchangeData;
    FIELDS(m_mapExchangeData)
};

struct ActivityIntegralMall {
    ExchangeDataMap m_mapExchangeData;
    FIELDS(m_mapExchangeData)
};

struct GameMsg_C2S_OnLimitBuyExchange
    : Message<GameMsg_C2S_OnLimitBuyExchange, GameMsgType::MSG_C2S_OnLimitBuyExchange> {
    uint8_t m_nID = 0;
    uint32_t m_nCount = 0;
    FIELDS(m_nID, m_nCount)
};

struct GameMsg_S2C_OnLimitBuyExchangeRes
    : Message<GameMsg_S2C_OnLimitBuyExchangeRes, GameMsgType::MSG_S2C_OnLimitBuyExchangeRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nID = 0;
    ExchangeData m_ExchangeData;
    ItemInfo m_itemReward;
    FIELDS(m_nMsgCode, m_nID, m_ExchangeData, m_itemReward)
};

struct GameMsg_C2S_OnACelebrationExchange
    : Message<GameMsg_C2S_OnACelebrationExchange, GameMsgType::MSG_C2S_OnACelebrationExchange> {
    uint8_t m_ID = 0;
    uint32_t m_nCount = 0;
    FIELDS(m_ID, m_nCount)
};

struct GameMsg_S2C_OnACelebrationExchangeRes
    : Message<GameMsg_S2C_OnACelebrationExchangeRes, GameMsgType::MSG_S2C_OnACelebrationExchangeRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nID = 0;
    ExchangeData m_ExchangeData;
    ItemInfo m_itemReward;
    FIELDS(m_nMsgCode, m_nID, m_ExchangeData, m_itemReward)
};

struct GameMsg_C2S_OnAIntegralMallExchange
    : Message<GameMsg_C2S_OnAIntegralMallExchange, GameMsgType::MSG_C2S_OnAIntegralMallExchange> {
    uint8_t m_ID = 0;
    uint32_t m_nCount = 0;
    FIELDS(m_ID, m_nCount)
};

struct GameMsg_S2C_OnAIntegralMallExchangeRes
    : Message<GameMsg_S2C_OnAIntegralMallExchangeRes, GameMsgType::MSG_S2C_OnAIntegralMallExchangeRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nID = 0;
    ExchangeData m_ExchangeData;
    ItemInfo m_itemReward;
    FIELDS(m_nMsgCode, m_nID, m_ExchangeData, m_itemReward)
};

}  // namespace Modules::Network

namespace Modules::Event {

/// An exchange of one of the three shops went through; `ActivityType` says whose (5, 20 or 21).
struct GetOnLimitBuyExchangeResEventArgs : EventOf<GetOnLimitBuyExchangeResEventArgs> {
    ItemInfo RewardInfo;
    uint8_t ExchangeID = 0;
    Common::EActivityType ActivityType{};
    FIELDS(RewardInfo, ExchangeID, ActivityType)
};

}  // namespace Modules::Event
