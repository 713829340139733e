/// The messages of the mall: buying and giving goods, and the counts of goods bought under a purchase limit.
#pragma once

#include "core/Game.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

/// One goods line of a purchase or a gift.
struct BuyItem {
    uint32_t m_nItemType = 0;
    uint16_t m_nCount = 0;
    uint8_t m_nCurrency = 0;
    uint8_t m_nPriceType = 0;
    /// The current unit price of the tier times the count.
    uint32_t m_nCost = 0;
    FIELDS(m_nItemType, m_nCount, m_nCurrency, m_nPriceType, m_nCost)

    bool operator==(const BuyItem&) const = default;
};

/// How many of a limited goods the role has bought.
struct BuyLimitItem {
    uint32_t m_nItemType = 0;
    uint16_t m_nCount = 0;
    FIELDS(m_nItemType, m_nCount)
};

/// Replaces every count the client holds.
struct GameMsg_S2C_Mall_SyncLimit : Message<GameMsg_S2C_Mall_SyncLimit, GameMsgType::MSG_S2C_Mall_SyncLimit> {
    std::vector<BuyLimitItem> m_listData;
    FIELDS(m_listData)
};

struct GameMsg_C2S_Mall_Buy : Message<GameMsg_C2S_Mall_Buy, GameMsgType::MSG_C2S_Mall_Buy> {
    /// An `EBuyType`.
    uint8_t m_nBuyType = 0;
    /// 0 for none.
    uint32_t m_nCouponID = 0;
    std::vector<BuyItem> m_listItems;
    FIELDS(m_nBuyType, m_nCouponID, m_listItems)
};

/// Follows the bag's and the currencies' pushes, so that what reads the bag on it finds the goods there.
struct GameMsg_S2C_Mall_BuyRes : Message<GameMsg_S2C_Mall_BuyRes, GameMsgType::MSG_S2C_Mall_BuyRes> {
    uint8_t m_nBuyType = 0;
    uint32_t m_nMsgCode = 0;
    std::vector<ItemInfo> m_listGift;
    FIELDS(m_nBuyType, m_nMsgCode, m_listGift)
};

struct GameMsg_C2S_Mall_Send : Message<GameMsg_C2S_Mall_Send, GameMsgType::MSG_C2S_Mall_Send> {
    uint32_t m_nTargetRoleID = 0;
    std::vector<BuyItem> m_listItems;
    FIELDS(m_nTargetRoleID, m_listItems)
};

struct GameMsg_S2C_Mall_SendRes : Message<GameMsg_S2C_Mall_SendRes, GameMsgType::MSG_S2C_Mall_SendRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
