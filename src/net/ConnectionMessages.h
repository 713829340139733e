/// The messages of the connection itself.
#pragma once

#include "net/Message.h"

namespace Modules::Network {

/// Never on the wire: the connection posts it when an attempt to connect has ended.
struct GameMsg_Connect : Message<GameMsg_Connect, GameMsgType::MSG_SYSTEM_Connect> {
    bool m_bSucceed = false;
    int32_t nConnCode = 0;
    FIELDS(m_bSucceed, nConnCode)

    void Layout(auto& wire) { wire(nConnCode); }
};

/// Never on the wire: the connection posts it when it is lost.
struct GameMsg_Disconnect : Message<GameMsg_Disconnect, GameMsgType::MSG_SYSTEM_Disconnect> {};

struct GameMsg_HeartBeatRequest : Message<GameMsg_HeartBeatRequest, GameMsgType::MSG_ACCOUNT_HeartBeatRequest> {
    int32_t m_nServerTime = 0;
    FIELDS(m_nServerTime)
};

struct GameMsg_HeartBeatResponse : Message<GameMsg_HeartBeatResponse, GameMsgType::MSG_ACCOUNT_HeartBeatResponse> {};

}  // namespace Modules::Network
