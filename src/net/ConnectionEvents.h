/// What the connection system tells the rest of the client.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// An attempt to connect has ended.
struct ConnectServerResEventArgs : EventOf<ConnectServerResEventArgs> {
    bool IsConnect = false;
    FIELDS(IsConnect)
};

/// The connection closed after the player's own logout.
struct ServerDisconnecrResEventArgs : EventOf<ServerDisconnecrResEventArgs> {};

/// A reconnect begins, and the marquee is to drop what it has queued.
struct CleanMarqueeEventArgs : EventOf<CleanMarqueeEventArgs> {};

}  // namespace Modules::Event
