/// The events of the mailbox, all fired at once; the mail view listens to them.
#pragma once

#include <vector>

#include "core/event/GameEventArgs.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// A mail has arrived.
struct MailReceiveResEventArgs : EventOf<MailReceiveResEventArgs> {
    bool IsSystem = false;
    FIELDS(IsSystem)
};

struct MailReadResEventArgs : EventOf<MailReadResEventArgs> {
    int64_t MailID = 0;
    FIELDS(MailID)
};

struct MailGetItemResEventArgs : EventOf<MailGetItemResEventArgs> {
    int64_t MailID = 0;
    FIELDS(MailID)
};

/// What the attachments handed over held, in the order of the reply; perhaps nothing.
struct MailGetAllItemResEventArgs : EventOf<MailGetAllItemResEventArgs> {
    std::vector<ItemInfo> RewardList;
    FIELDS(RewardList)
};

struct MailDeleteResEventArgs : EventOf<MailDeleteResEventArgs> {};

}  // namespace Modules::Event
