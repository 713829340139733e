/// The list of open activities: each feature adds the activities of its kinds that run for a role, with the role's
/// record of each. The list goes out as the player enters and again at each midnight, when activities open and close,
/// never as a routine refresh, since the client closes the activity windows whenever it comes.
#pragma once

#include <cstdint>

#include "features/activity/ActivityMessages.h"
#include "sandbox/server/Game.h"
#include "types/ActivityTypes.h"

namespace Sandbox {

/// Adds a feature's running activities and their records to the list.
using ActivityListPart = void (*)(Game& game, Role& role, GameMsg_S2C_SyncAllActivityData& list);

/// Define one at namespace scope beside the feature's handlers; parts are asked in the order of their names.
struct ActivityListEntry {
    ActivityListEntry(const char* name, ActivityListPart part);
};

/// The list that the role sees now.
GameMsg_S2C_SyncAllActivityData ActivityListOf(Game& game, Role& role);
void SendAllActivities(Session& session);

/// The id of the first activity of that type that runs now for the role; 0 for none. Only ids that fit the list's
/// 8 bits count.
uint32_t RunningActivityId(Game& game, Role& role, Common::EActivityType type);

/// Seconds until the next midnight of the sandbox's days, which are UTC.
uint32_t SecondsToMidnight(const Game& game);

}  // namespace Sandbox
