/// The events of the timed activities.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The server has named the activities that are open.
struct AllActivityDataPushEventArgs : EventOf<AllActivityDataPushEventArgs> {};

}  // namespace Modules::Event
