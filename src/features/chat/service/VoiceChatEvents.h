/// What the voice-chat wrapper tells the party room, all fired at once with the wrapper as sender.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The service has started; the room may join its channel.
struct VoiceChatInitSucEventArgs : EventOf<VoiceChatInitSucEventArgs> {};

struct VoiceChatJoinChannelSucEventArgs : EventOf<VoiceChatJoinChannelSucEventArgs> {
    /// Whether the player's microphone starts muted.
    bool IsMute = true;
    FIELDS(IsMute)
};

struct VoiceChatChangeMicMuteEventArgs : EventOf<VoiceChatChangeMicMuteEventArgs> {
    uint32_t RoleID = 0;
    bool Mute = false;
    FIELDS(RoleID, Mute)
};

/// A player started or stopped speaking.
struct VoiceChatChangeVoiceStateEventArgs : EventOf<VoiceChatChangeVoiceStateEventArgs> {
    uint32_t RoleID = 0;
    bool IsOn = false;
    FIELDS(RoleID, IsOn)
};

/// The server opened or closed the voice of the player's own seat.
struct ChangeSelfVoiceStateEventArgs : EventOf<ChangeSelfVoiceStateEventArgs> {
    bool IsOpen = false;
    FIELDS(IsOpen)
};

}  // namespace Modules::Event
