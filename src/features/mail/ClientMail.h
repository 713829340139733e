/// The local player's mailbox as the server's pushes and replies leave it, the requests that read, empty and delete
/// mails, and the red dots of new mail. Mail is how other features hand the player texts and items: rewards, gifts,
/// club letters and results arrive here.
#pragma once

#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/mail/ClientMailData.h"

namespace Modules::Client {

class ClientMail final : public IClientSystem {
    REFLECTED(ClientMail, IClientSystem)

    void Init() override;
    void RegisterMessage() override;
    void Clear() override;

    /// Replaces a stored mail of the same id.
    void AddNewMail(Network::MailInfoPtr info);
    void DeleteMail(int64_t mailId);
    /// Null for a mail that is not stored.
    MailDataPtr GetMail(int64_t mailId) const;
    /// Every stored mail, in list order: unread first; then without attachments, with attachments still to take,
    /// and those taken; then the newest first.
    void GetMailList(std::vector<MailDataPtr>& list) const;
    static eMailType GetMailTypeByType(EMailType type);
    /// Sets the flags from every mail, then the red dots.
    void CheckHasNewMail();
    void CheckRedPoint();

    void SendMsgReadMail(int64_t mailId);
    void SendMsgGetMailItem(int64_t mailId);
    void SendMsgGetAllMailItem();
    void SendMsgDeleteMail(int64_t mailId);
    /// Deletes every read mail that has no attachments to take; nothing when there is none.
    void SendMsgBatchDeleteMail();

    /// A mail is new while it is unread or its attachments have not been taken.
    bool HasNewMail = false;
    bool HasNewSystemMail = false;
    bool HasNewFriendMail = false;

private:
    void SendDeleteList(std::vector<int64_t> mailIds);

    void OnPushMsgMailSync(const Network::GameMsg_S2C_Mail_Sync& msg);
    void OnPushMsgMailReceive(const Network::GameMsg_S2C_Mail_Receive& msg);
    void OnReadMailRes(const Network::GameMsg_S2C_Mail_ReadRes& msg, int64_t mailId);
    void OnGetMailItemRes(const Network::GameMsg_S2C_Mail_GetItemRes& msg, int64_t mailId);
    void OnGetMailAllItemRes(const Network::GameMsg_S2C_Mail_GetAllItemsRes& msg);
    void OnDeleteMailRes(const Network::GameMsg_S2C_Mail_DeleteRes& msg, const std::vector<int64_t>& mailIds);

    OrderedMap<int64_t, MailDataPtr> dicMail;
    FIELDS(HasNewMail, HasNewSystemMail, HasNewFriendMail)
};

}  // namespace Modules::Client
