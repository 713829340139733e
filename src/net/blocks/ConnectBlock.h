/// The system block: what the connection reports about itself.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct GameMsg_Connect;
struct GameMsg_Disconnect;

struct ConnectMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_SYSTEM> {
    /// These messages are made here, so a frame that claims to be one is unknown.
    void RegMsgConstruct(MsgMap&) const override {}
};

}  // namespace Modules::Network
