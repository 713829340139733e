/// The events of the pets. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// One of the player's pets in a friend's workshop has changed.
struct UpdateAssistWorkEventArgs : EventOf<UpdateAssistWorkEventArgs> {
    uint8_t WorkID = 0;
    FIELDS(WorkID)
};

}  // namespace Modules::Event
