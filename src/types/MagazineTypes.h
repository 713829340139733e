/// The kinds of magazines, and how far a player is with one.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(EMagazineType, uint8_t, None, New, Cloths, Jewelry, Max);

/// `Accepted` means that parts are still missing.
NAMED_ENUM(EMagazineRewardState, uint8_t, None, CanReceive, Accepted, Received, Max);

}  // namespace Common
