/// The messages with which a purchase for real money opens an order on the game server, and gives it up.
#pragma once

#include "net/Message.h"

namespace Modules::Network {

struct GameMsg_C2S_CheckCharge : Message<GameMsg_C2S_CheckCharge, GameMsgType::MSG_ACCOUNT_C2S_CheckCharge> {
    /// The product, a recharge id.
    uint32_t m_nChargeID = 0;
    /// Empty when the device has none.
    std::string m_strDeviceID;
    bool m_bIOS = false;
    FIELDS(m_nChargeID, m_strDeviceID, m_bIOS)
};

struct GameMsg_S2C_CheckChargeRes : Message<GameMsg_S2C_CheckChargeRes, GameMsgType::MSG_ACCOUNT_S2C_CheckChargeRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nChargeID = 0;
    uint32_t m_nAccountID = 0;
    /// The order, which the payment names.
    std::string m_strLocalOrderID;
    FIELDS(m_nMsgCode, m_nChargeID, m_nAccountID, m_strLocalOrderID)
};

struct GameMsg_C2S_CancelCharge : Message<GameMsg_C2S_CancelCharge, GameMsgType::MSG_Account_C2S_CancelCharge> {
    uint32_t m_nChargeID = 0;
    std::string m_strOrderID;
    FIELDS(m_nChargeID, m_strOrderID)
};

struct GameMsg_S2C_CancelChargeRes
    : Message<GameMsg_S2C_CancelChargeRes, GameMsgType::MSG_Account_S2C_CancelChargeRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nChargeID = 0;
    FIELDS(m_nMsgCode, m_nChargeID)
};

}  // namespace Modules::Network
