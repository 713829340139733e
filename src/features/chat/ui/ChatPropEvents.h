/// What the chat props pickers tell the chat windows.
#pragma once

#include <string>

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// An emoji was chosen: its code, "#" and its sprite's name, goes into the input line.
struct ChatAddEmojiEventArgs : EventOf<ChatAddEmojiEventArgs> {
    std::string EmojiID;
    FIELDS(EmojiID)
};

/// An owned bubble or text colour was chosen in a picker.
struct OnChatPropUsingChangeEventArgs : EventOf<OnChatPropUsingChangeEventArgs> {};

}  // namespace Modules::Event
