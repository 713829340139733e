/// The boss fight's one boss, shared by every player.
#pragma once

#include <cstdint>

#include "sandbox/server/Game.h"

namespace Sandbox {

/// The boss's blood in that fight; it starts full, at its first step's blood.
uint32_t& BossBloodOf(Game& game, uint32_t activityId);

}  // namespace Sandbox
