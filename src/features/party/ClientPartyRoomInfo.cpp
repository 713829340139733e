/*
 * Holds a copy of the room state sent on entry and answers questions about seats and show dances.
 * ClientParty creates it and later changes its fields directly, apart from seat voices, which go
 * through ChangeVoiceState for its range check.
 */
#include "features/party/ClientPartyRoomInfo.h"

#include "core/script/Patchable.h"

namespace Modules::Client {

ClientPartyRoomInfo::ClientPartyRoomInfo(const Network::GameMsg_S2C_SyncEnterPartyRoomInfo& msg)
    : showSkin(msg.m_nShowSkin),
      hostPlayerInfo(msg.m_OwnerInfo),
      roomGiftValue(msg.m_nRoomGiftValue),
      totalGiftValue(msg.m_nTotalGiftValue),
      language(msg.m_nLanguage),
      createRoomTime(msg.m_nCreateRoomTime),
      nextChangeRoomInfoTime(msg.m_nNextChangeRoomInfoTime),
      strDeclaration(msg.m_strDeclaration),
      isOpenReward(msg.m_nOpenReward),
      roleIDShowPos(msg.m_mapRoleIDShowPos),
      showPosShowNote(msg.m_mapShowPosShowNote),
      voiceState(msg.m_bVoiceState),
      hostLeaveTime(msg.m_nRoomOwnerOutTime) {
    PATCHABLE_CONSTRUCTOR(ClientPartyRoomInfo, msg);}

bool ClientPartyRoomInfo::PosVoiceIsOpen(int16_t pos) const {
    PATCHABLE(ClientPartyRoomInfo::PosVoiceIsOpen, pos);
    // Positions are signed, so negative ones are refused before indexing; std::ssize keeps the
    // comparison signed. With 6 entries, positions 0 to 5 are read and -1 or 6 counts as closed.
    return pos >= 0 && pos < std::ssize(voiceState) && voiceState[pos];
}

void ClientPartyRoomInfo::ChangeVoiceState(int16_t pos, bool open) {
    PATCHABLE(ClientPartyRoomInfo::ChangeVoiceState, pos, open);
    if (pos >= 0 && pos < std::ssize(voiceState)) voiceState[pos] = open;
}

bool ClientPartyRoomInfo::AnybodyOnDancePos(uint8_t pos) const {
    PATCHABLE(ClientPartyRoomInfo::AnybodyOnDancePos, pos);
    return showPosShowNote.contains(pos);
}

bool ClientPartyRoomInfo::PlayerIsDancing(uint32_t roleID) const {
    PATCHABLE(ClientPartyRoomInfo::PlayerIsDancing, roleID);
    return roleIDShowPos.contains(roleID);
}

std::optional<ClientPartyRoomInfo::DancingData> ClientPartyRoomInfo::GetDancingData(uint32_t roleID) const {
    PATCHABLE(ClientPartyRoomInfo::GetDancingData, roleID);
    const auto pos = roleIDShowPos.find(roleID);
    if (pos == roleIDShowPos.end()) return std::nullopt;
    // A role can have a position whose note is already gone, as after CheckDancingByQuitPlayer, so
    // the second lookup needs its own check.
    const auto note = showPosShowNote.find(pos->second);
    if (note == showPosShowNote.end()) return std::nullopt;
    return DancingData{pos->second, note->second};
}

}  // namespace Modules::Client
