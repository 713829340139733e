/// The party rooms' own state beside their rooms, and what a role keeps of parties: `game.State<PartyRooms>()` and
/// `role.Section<PartyRole>()`.
#pragma once

#include <map>

#include "features/party/PartyMessages.h"
#include "sandbox/room/Room.h"

namespace Sandbox {

struct Role;

struct PartyRole {
    static constexpr const char* kSection = "party";
    std::vector<int32_t> roomSkins;
    std::vector<uint16_t> showCards;
    /// The last show-card slot that is unlocked; the free ones are, from the start.
    uint8_t maxSlot = 0;
    /// By id.
    std::vector<ShowDanceEdit> edits;
    uint32_t totalGiftValue = 0;
    uint32_t currentGiftValue = 0;
    uint32_t goldMasterValue = 0;
    FIELDS(roomSkins, showCards, maxSlot, edits, totalGiftValue, currentGiftValue, goldMasterValue)
};

struct PartyRoomState {
    uint32_t roomId = 0;
    uint8_t language = 0;
    std::string declaration;
    bool openReward = false;
    uint32_t createTime = 0;
    uint32_t nextChangeTime = 0;
    /// What the owner received in this room.
    uint32_t roomGiftValue = 0;
    /// By seat.
    std::vector<bool> voice = std::vector<bool>(kPartySeats, true);
    OrderedMap<uint32_t, uint8_t> dancerPos;
    OrderedMap<uint8_t, ShowDanceNote> danceNotes;
    /// When the owner left; 0 while they are here.
    uint32_t ownerOutTime = 0;
};

class PartyRooms {
public:
    /// By the owner's role id.
    std::map<uint32_t, PartyRoomState> byOwner;

    PartyRoomState* Of(const Room& room);
    /// The room that the role owns, if it is open.
    Room* OwnedBy(Game& game, uint32_t roleId);
};

/// Keeps a dance that the role made, in place of one of the same id: 0, or why it is refused (a step that the role
/// may not use, more steps than its open slots, a speed out of range, a name unfit or missing).
uint32_t KeepEdit(Role& role, const ShowDanceEdit& edit);

/// What the lobby lists of a party room beside the room's own fields.
void DescribeParty(Game& game, const Room& room, RoomBriefInfo& brief);

}  // namespace Sandbox
