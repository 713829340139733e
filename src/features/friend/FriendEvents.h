/// The events of the blacklist. Both are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

struct AddInBlackListResEventArgs : EventOf<AddInBlackListResEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct RemoveBlackListResEventArgs : EventOf<RemoveBlackListResEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

}  // namespace Modules::Event
