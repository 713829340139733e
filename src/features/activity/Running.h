/// What the activities' table views read of the open activities.
#pragma once

#include <cstdint>

#include "types/ActivityTypes.h"

namespace Modules::Client {
struct ActivityInfo;
}

namespace Common {

/// The running activity of that type; null before the first list of open activities or while none of it is open.
const Modules::Client::ActivityInfo* RunningActivity(EActivityType type);
/// The first of the '|'-separated item ids of that activity's row; 0 for none.
uint32_t FirstItemOf(const Modules::Client::ActivityInfo* info);
/// What the player holds of that item.
uint32_t OwnedCount(uint32_t itemId);

}  // namespace Common
