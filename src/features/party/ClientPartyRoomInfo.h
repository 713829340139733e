/// The party room that the player entered: its host, their gift values, who show-dances where and what, the seats'
/// voice and when the host left. Made from the push that comes before the room on every entry.
#pragma once

#include "features/party/PartyMessages.h"

namespace Modules::Client {

class ClientPartyRoomInfo {
public:
    /// Where a show dancer dances, and what.
    struct DancingData {
        uint8_t pos = 0;
        ShowDanceNote note;
        FIELDS(pos, note)
    };

    explicit ClientPartyRoomInfo(const Network::GameMsg_S2C_SyncEnterPartyRoomInfo& msg);

    /// Closed for a position past the list.
    bool PosVoiceIsOpen(int16_t pos) const;
    /// Ignores a position past the list.
    void ChangeVoiceState(int16_t pos, bool open);
    bool AnybodyOnDancePos(uint8_t pos) const;
    bool PlayerIsDancing(uint32_t roleID) const;
    /// Empty unless the role has a dance position and that position a note.
    std::optional<DancingData> GetDancingData(uint32_t roleID) const;

    /// Carried, not read.
    uint32_t showSkin = 0;
    PlayerBaseInfo hostPlayerInfo;
    /// What the host received in this room.
    uint32_t roomGiftValue = 0;
    /// All that the host ever received.
    uint32_t totalGiftValue = 0;
    uint8_t language = 0;
    uint32_t createRoomTime = 0;
    uint32_t nextChangeRoomInfoTime = 0;
    std::string strDeclaration;
    bool isOpenReward = false;
    /// Role id to dance position.
    OrderedMap<uint32_t, uint8_t> roleIDShowPos;
    OrderedMap<uint8_t, ShowDanceNote> showPosShowNote;
    /// By room position.
    std::vector<bool> voiceState;
    /// Server seconds at which the host left; 0 while they are here.
    uint32_t hostLeaveTime = 0;
    FIELDS(showSkin, hostPlayerInfo, roomGiftValue, totalGiftValue, language, createRoomTime, nextChangeRoomInfoTime,
           strDeclaration, isOpenReward, roleIDShowPos, showPosShowNote, voiceState, hostLeaveTime)
};

}  // namespace Modules::Client
