/// The events of the strip that scrolls announcements.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

struct IsOpenMarqueeEventArgs : EventOf<IsOpenMarqueeEventArgs> {
    bool IsOpenMarquee = false;
    FIELDS(IsOpenMarquee)
};

// TODO(features/chat): the marquee's window, ui_message_marquee, loads with the message windows, after the system
// message box.

}  // namespace Modules::Event
