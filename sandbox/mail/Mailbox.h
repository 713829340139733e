/// Each role's mailbox, and how the other features of the sandbox post to it: gifts, rewards and letters all arrive
/// as mail.
///
///     Post(game, role, {.m_nSenderID = giver.id, .m_strSenderName = giver.name, .m_strTitle = "礼物",
///                       .m_nType = EMailType::EMailType_PlayerSend_Gift, .m_listItems = {{itemId, 1, 0}}});
#pragma once

#include <vector>

#include "features/mail/MailRecords.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct Mailbox {
    static constexpr const char* kSection = "mailbox";
    std::vector<Common::MailInfo> mails;
    int64_t lastId = 0;
    /// The letters of welcome have been written.
    bool welcomed = false;
    FIELDS(mails, lastId, welcomed)

    Common::MailInfo* Find(int64_t mailId);
};

/// Gives the mail its id, its send time and, unless it has one, an expiry a month off, stores it and tells the role's
/// player if online.
void Post(Game& game, Role& role, Common::MailInfo mail);

}  // namespace Sandbox
