/// The event by which an activity's windows learn that a new list of open activities has set the activity up again.
/// The activities fire it; windows of the features below them, which an activity's row may name, follow it too.
#pragma once

#include "core/event/GameEventArgs.h"
#include "types/ActivityTypes.h"

namespace Modules::Event {

/// An open activity of this type has been set up again from a new list of open activities; its windows close, since
/// what they show may belong to the activity before.
struct ActivityTurnRoundEventAgrs : EventOf<ActivityTurnRoundEventAgrs> {
    Common::EActivityType ActivityType{};
    FIELDS(ActivityType)
};

}  // namespace Modules::Event
