/// The VIP level that a role shows, which badges everywhere follow, the colour of the local player's name, and the
/// way to the recharge page.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// Fired while `ClientVip` still holds the old level.
struct RefreshVipLevelEventArgs : EventOf<RefreshVipLevelEventArgs> {
    uint32_t RoleID = 0;
    uint8_t VipLevel = 0;
    FIELDS(RoleID, VipLevel)
};

/// The worn name colour has changed.
struct ChangeVIPNameColorResEventArgs : EventOf<ChangeVIPNameColorResEventArgs> {};

/// The player has agreed to go to the recharge page.
struct OnClickGoToChargeEventArgs : EventOf<OnClickGoToChargeEventArgs> {};

}  // namespace Modules::Event
