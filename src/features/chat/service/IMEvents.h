/// What the messaging service's wrapper tells.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// A voice message has been played to its end.
struct ChatVoicePlayCompleteEventArgs : EventOf<ChatVoicePlayCompleteEventArgs> {
    uint64_t RequestID = 0;
    FIELDS(RequestID)
};

}  // namespace Modules::Event
