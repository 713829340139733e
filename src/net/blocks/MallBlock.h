/// The mall block: buying and gifting in the mall.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct MallMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_MALL> {
    Slot<struct GameMsg_S2C_Mall_SyncLimit> mallSyncLimitCallback;
    Slot<struct GameMsg_S2C_Mall_BuyRes> mallBuyCallback;
    Slot<struct GameMsg_S2C_Mall_SendRes> mallSendCallback;
};

class MallOperations {
    using Slots = MallMsgProcesser;

public:
    Request<struct GameMsg_C2S_Mall_Buy, &Slots::mallBuyCallback> SendMsgMallBuy;
    Request<struct GameMsg_C2S_Mall_Send, &Slots::mallSendCallback> SendMsgMallSend;

    Push<&Slots::mallSyncLimitCallback> RegPushMsgMallSyncLimit;
};

}  // namespace Modules::Network
