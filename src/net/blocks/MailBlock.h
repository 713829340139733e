/// The mail block: mail and its attachments.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Sends requests to read, empty and delete mail, each with its own reply type, and registers for
// mail that the server pushes.
struct MailMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_MAIL> {};

class MailOperations {
public:
    Request<struct GameMsg_C2S_Mail_Read, struct GameMsg_S2C_Mail_ReadRes> SendMsg_Mail_Read;
    Request<struct GameMsg_C2S_Mail_GetItem, struct GameMsg_S2C_Mail_GetItemRes> SendMsg_Mail_GetItem;
    // This is a separate message from SendMsg_Mail_GetItem with a different reply type, so the two
    // cannot share a typed callback.
    Request<struct GameMsg_C2S_Mail_GetAllItems, struct GameMsg_S2C_Mail_GetAllItemsRes> SendMsg_Mail_GetAllItems;
    Request<struct GameMsg_C2S_Mail_Delete, struct GameMsg_S2C_Mail_DeleteRes> SendMsg_Mail_Delete;

    Push<struct GameMsg_S2C_Mail_Sync> RegPushMsg_Mail_Sync;
    Push<struct GameMsg_S2C_Mail_Receive> RegPushMsg_Mail_Receive;
};

}  // namespace Modules::Network
