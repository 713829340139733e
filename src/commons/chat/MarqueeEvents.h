/// The events of the strip that scrolls announcements, which the player and the dance open and close.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

struct IsOpenMarqueeEventArgs : EventOf<IsOpenMarqueeEventArgs> {
    bool IsOpenMarquee = false;
    FIELDS(IsOpenMarquee)
};

}  // namespace Modules::Event
