/// The dancers' party's part of a finished dance: while the party runs, each of the day's first dances up to the
/// party's count drops its items.
#pragma once

#include "sandbox/server/Game.h"

namespace Sandbox {

/// Grants the drop and tells the dancer, before the round's results.
void DropDancePartyItems(Session& session);

}  // namespace Sandbox
