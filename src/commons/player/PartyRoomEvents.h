/// The local player's own party room, which the rooms' lobby follows.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The player's own party room has changed (`PartyRoomView::OwnRoomID`).
struct RefreshSelfPartyRoomIDEventArgs : EventOf<RefreshSelfPartyRoomIDEventArgs> {};

}  // namespace Modules::Event
