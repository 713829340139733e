/// The local player's joining and leaving a club, which the club fires and the features that keep something of the
/// player's club follow.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The player has joined a club: its first information arrived while the player was in none.
struct OnJoinDanceTroupeSuccessEventArgs : EventOf<OnJoinDanceTroupeSuccessEventArgs> {};
/// The player is in no club any more: it was dismissed, or the player quit or was removed.
struct NotifyDismissEventArgs : EventOf<NotifyDismissEventArgs> {};

}  // namespace Modules::Event
