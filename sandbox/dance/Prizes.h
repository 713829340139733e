/// The gold and experience that a dance earns, up to a limit for each day.
#pragma once

#include "dance/DanceMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// Grants them, and gives the message that says so.
GameMsg_S2C_DanceReward AwardPrizes(Game& game, Role& role, const Common::DancingResult& result);

}  // namespace Sandbox
