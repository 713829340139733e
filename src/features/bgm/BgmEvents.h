/// The events of the background music. Both arrive in the next frame.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// Another song has become the current one.
struct RefreshBgmDataEventArgs : EventOf<RefreshBgmDataEventArgs> {};

/// A song has been collected, or removed from the collection.
struct CollectMusicModifyEventArgs : EventOf<CollectMusicModifyEventArgs> {};

}  // namespace Modules::Event
