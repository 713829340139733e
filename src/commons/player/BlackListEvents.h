/// The events of the local player's black list, which another player's page follows for its buttons. Both are fired
/// at once.
#pragma once

#include <cstdint>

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
