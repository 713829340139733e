/// What the rooms ask of the party about party rooms, which the party keeps: the local player's own party room, and
/// who comes into or leaves the party room that the player is in. The party says once, as the program starts, where
/// they are read and told, so the rooms name no feature. A change of the own room is told by
/// `RefreshSelfPartyRoomIDEventArgs` (`PartyRoomEvents.h`).
#pragma once

#include <cstdint>

namespace Modules::PartyRoomView {

/// Until it is given, the player owns no party room and nothing is told.
struct Source {
    /// 0 for none.
    uint32_t (*ownRoomID)() = nullptr;
    void (*playerCame)(uint32_t roleID) = nullptr;
    void (*playerLeft)(uint32_t roleID) = nullptr;
};

void ReadFrom(const Source& source);

uint32_t OwnRoomID();
/// Another player came into the party room that the local player is in.
void PlayerCame(uint32_t roleID);
/// A player left it: a show dance of theirs ends, and the host's leaving starts the room's count-down.
void PlayerLeft(uint32_t roleID);

}  // namespace Modules::PartyRoomView
