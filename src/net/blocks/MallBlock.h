/// The mall block: buying and gifting in the mall.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct MallMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_MALL> {};

class MallOperations {
public:
    Request<struct GameMsg_C2S_Mall_Buy, struct GameMsg_S2C_Mall_BuyRes> SendMsgMallBuy;
    Request<struct GameMsg_C2S_Mall_Send, struct GameMsg_S2C_Mall_SendRes> SendMsgMallSend;

    Push<struct GameMsg_S2C_Mall_SyncLimit> RegPushMsgMallSyncLimit;
};

}  // namespace Modules::Network
