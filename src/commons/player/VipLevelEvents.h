/// The VIP level that a role shows, which badges everywhere follow.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// Fired while `ClientVip` still holds the old level.
struct RefreshVipLevelEventArgs : EventOf<RefreshVipLevelEventArgs> {
    uint32_t RoleID = 0;
    uint8_t VipLevel = 0;
    FIELDS(RoleID, VipLevel)
};

}  // namespace Modules::Event
