/// The blocks of the list of open activities that the shop, lottery and team events carry, each written from the
/// role's own state by a writer that its kind registers beside that state.
#pragma once

#include <cstdint>
#include <vector>

#include "features/activity/ActivityMessages.h"
#include "sandbox/server/Game.h"
#include "types/ActivityTypes.h"

namespace Common {
struct Item_t_activity;
}

namespace Sandbox::ActivityBlocks {

/// Puts the role's record of the running activity `row` into the list.
using Writer = void (*)(Game& game, Role& role, const Common::Item_t_activity& row,
                        Modules::Network::GameMsg_S2C_SyncAllActivityData& list);

/// Called from a constant beside the kind's state; one writer for each type.
bool Add(Common::EActivityType type, Writer writer);

/// The running activities of the kinds that have a writer, one of each type, in the order of their types.
std::vector<const Common::Item_t_activity*> Running(Game& game, Role& role);

/// Appends each running activity of those kinds that the list lacks, with its record.
void Fill(Game& game, Role& role, Modules::Network::GameMsg_S2C_SyncAllActivityData& list);

/// The day of those server seconds, as a count of the sandbox's days since 1970.
int64_t DayOf(uint32_t seconds);

}  // namespace Sandbox::ActivityBlocks
