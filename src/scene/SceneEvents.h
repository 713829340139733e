/// What scenes tell the windows and the client systems. What the room tells the scenes is in RoomSyncEvents.h.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// A scene has finished loading. Queued.
struct OnSceneChangedEventArgs : EventOf<OnSceneChangedEventArgs> {};

/// The menu of a player's interactions has closed.
struct OnHideInteractiveEventArgs : EventOf<OnHideInteractiveEventArgs> {};

/// The time for the club's tool chests has run out.
struct NotifyRemoveAllToolChestEventArgs : EventOf<NotifyRemoveAllToolChestEventArgs> {};

}  // namespace Modules::Event
