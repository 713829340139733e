/// The system block: what the connection reports about itself.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct ConnectMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_SYSTEM> {
    Slot<struct GameMsg_Connect> connectCallback;
    Slot<struct GameMsg_Disconnect> disconnectCallback;

    /// These messages are made here, so a frame that claims to be one is unknown.
    void RegMsgConstruct(MsgMap&) const override {}
};

}  // namespace Modules::Network
