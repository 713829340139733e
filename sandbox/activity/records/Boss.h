/// Each role's part in the boss fight as the list of open activities carries it, kept by activity, and the attacks that
/// a day gives.
#pragma once

#include <cstdint>

#include "features/activity/boss/BossMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// The role's record of that fight, with the day's attacks given again once the day of its last attack has passed.
Modules::Network::ActivityBoss& BossFightOf(Game& game, Role& role, uint32_t activityId);

/// The attacks a day of that fight: its first step's.
uint8_t DailyAttacks(uint32_t activityId);

}  // namespace Sandbox
