/// Each role's pyramid as the list of open activities carries it, kept by activity.
#pragma once

#include <cstdint>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct PyramidState {
    uint8_t draws = 0;
    /// Bit i: slot i is won.
    uint16_t won = 0;
    /// Gift recharge id to times bought.
    Engine::OrderedMap<uint32_t, uint32_t> bought;
    FIELDS(draws, won, bought)
};

/// The role's state in that pyramid.
PyramidState& PyramidOf(Role& role, uint32_t activityId);

}  // namespace Sandbox
