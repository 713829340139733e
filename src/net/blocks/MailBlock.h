/// The mail block: mail and its attachments.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct MailMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_MAIL> {
    Slot<struct GameMsg_S2C_Mail_Sync> onPushMsgMailSyncHandle;
    Slot<struct GameMsg_S2C_Mail_Receive> onPushMsgMailReceiveHandle;
    Slot<struct GameMsg_S2C_Mail_ReadRes> onMailReadResHandle;
    Slot<struct GameMsg_S2C_Mail_GetItemRes> onMailGetItemResHandle;
    Slot<struct GameMsg_S2C_Mail_GetAllItemsRes> onMailGetAllItemsResHandle;
    Slot<struct GameMsg_S2C_Mail_DeleteRes> onMailDeleteResHandle;
};

class MailOperations {
    using Slots = MailMsgProcesser;

public:
    Request<struct GameMsg_C2S_Mail_Read, &Slots::onMailReadResHandle> SendMsg_Mail_Read;
    Request<struct GameMsg_C2S_Mail_GetItem, &Slots::onMailGetItemResHandle> SendMsg_Mail_GetItem;
    Request<struct GameMsg_C2S_Mail_GetAllItems, &Slots::onMailGetAllItemsResHandle> SendMsg_Mail_GetAllItems;
    Request<struct GameMsg_C2S_Mail_Delete, &Slots::onMailDeleteResHandle> SendMsg_Mail_Delete;

    Push<&Slots::onPushMsgMailSyncHandle> RegPushMsg_Mail_Sync;
    Push<&Slots::onPushMsgMailReceiveHandle> RegPushMsg_Mail_Receive;
};

}  // namespace Modules::Network
