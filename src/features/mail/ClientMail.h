/// The local player's mail.
#pragma once

#include "core/module/IClientSystem.h"

namespace Modules::Client {

// TODO(features/mail): the mailbox, and the pushes and requests that set these.
class ClientMail final : public IClientSystem {
    REFLECTED(ClientMail, IClientSystem)

    /// A mail is new while it is unread or its attachments have not been taken.
    bool HasNewMail = false;
    bool HasNewSystemMail = false;
    bool HasNewFriendMail = false;
    FIELDS(HasNewMail, HasNewSystemMail, HasNewFriendMail)
};

}  // namespace Modules::Client
