/// The requests, replies and pushes of the mailbox. Mails travel as shared pointers: the mail system keeps them as
/// they were decoded.
#pragma once

#include <memory>
#include <vector>

#include "core/Game.h"
#include "features/mail/MailRecords.h"
#include "net/Message.h"

namespace Modules::Network {

using MailInfoPtr = std::shared_ptr<MailInfo>;

/// Part of the mailbox; the server may send it in several.
struct GameMsg_S2C_Mail_Sync : Message<GameMsg_S2C_Mail_Sync, GameMsgType::MSG_S2C_Mail_Sync> {
    /// The last part. Nothing waits for it.
    bool m_IsEnd = false;
    std::vector<MailInfoPtr> m_listMails;
    FIELDS(m_IsEnd, m_listMails)
};

/// A mail that has just arrived.
struct GameMsg_S2C_Mail_Receive : Message<GameMsg_S2C_Mail_Receive, GameMsgType::MSG_S2C_Mail_Receive> {
    MailInfoPtr m_mail;
    FIELDS(m_mail)
};

struct GameMsg_C2S_Mail_Read : Message<GameMsg_C2S_Mail_Read, GameMsgType::MSG_C2S_Mail_Read> {
    int64_t m_nID = 0;
    FIELDS(m_nID)
};

struct GameMsg_S2C_Mail_ReadRes : Message<GameMsg_S2C_Mail_ReadRes, GameMsgType::MSG_S2C_Mail_ReadRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Takes one mail's attachments into the bag.
struct GameMsg_C2S_Mail_GetItem : Message<GameMsg_C2S_Mail_GetItem, GameMsgType::MSG_C2S_Mail_GetItem> {
    int64_t m_nID = 0;
    FIELDS(m_nID)
};

struct GameMsg_S2C_Mail_GetItemRes : Message<GameMsg_S2C_Mail_GetItemRes, GameMsgType::MSG_S2C_Mail_GetItemRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_Mail_GetAllItems : Message<GameMsg_C2S_Mail_GetAllItems, GameMsgType::MSG_C2S_Mail_GetAllItems> {};

/// The mails whose attachments the server handed over. It has no result code.
struct GameMsg_S2C_Mail_GetAllItemsRes
    : Message<GameMsg_S2C_Mail_GetAllItemsRes, GameMsgType::MSG_S2C_Mail_GetAllItemsRes> {
    std::vector<int64_t> m_listIDs;
    FIELDS(m_listIDs)
};

struct GameMsg_C2S_Mail_Delete : Message<GameMsg_C2S_Mail_Delete, GameMsgType::MSG_C2S_Mail_Delete> {
    std::vector<int64_t> m_listIDs;
    FIELDS(m_listIDs)
};

struct GameMsg_S2C_Mail_DeleteRes : Message<GameMsg_S2C_Mail_DeleteRes, GameMsgType::MSG_S2C_Mail_DeleteRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
