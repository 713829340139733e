/// The events of the background music. Both arrive in the next frame.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// Another song has become the current one, and again once it begins to play, when it had to be loaded first.
struct RefreshBgmDataEventArgs : EventOf<RefreshBgmDataEventArgs> {};

/// A song has been collected, or removed from the collection.
struct CollectMusicModifyEventArgs : EventOf<CollectMusicModifyEventArgs> {};

}  // namespace Modules::Event
