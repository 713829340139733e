/// The records that the party messages share: a new room's settings, and the show dances that seated players perform.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace Common {

/// What is danced: show cards in play order.
struct ShowDanceNote {
    /// Each an `f_ID` of the show-card table.
    std::vector<uint16_t> m_listShowDanceNote;
    /// Hundredths of the normal speed: 100 is normal. Kept whole so that 86 stays 86.
    uint16_t m_nSpeed = 0;
    /// Server seconds at which the dance began; 0 in what the client sends.
    uint32_t m_nBeginTime = 0;
    FIELDS(m_listShowDanceNote, m_nSpeed, m_nBeginTime)

    float SpeedFactor() const { return static_cast<float>(m_nSpeed) * 0.01f; }
};

/// A named choreography that the player saved.
struct ShowDanceEdit {
    /// The key of the player's saved edits.
    uint8_t m_nID = 0;
    std::string m_strName;
    ShowDanceNote m_ShowDanceNote;
    FIELDS(m_nID, m_strName, m_ShowDanceNote)
};

/// The settings of a new party room.
struct CreatePartyInfo {
    std::string m_strName;
    /// Empty for none.
    std::string m_strPassword;
    /// The create window puts the two chosen tags here, "{0}_{1}", with -1 for an empty one.
    std::string m_strDeclaration;
    /// An `f_SkinID` of the party-skin table, which is also the scene's id.
    int32_t m_nRoomSkin = 0;
    /// The server reads 1 here.
    uint32_t m_nShowSkin = 1;
    bool m_bSendGift = false;
    uint32_t m_nTotalGiftValue = 0;
    uint8_t m_nLanguage = 0;
    FIELDS(m_strName, m_strPassword, m_strDeclaration, m_nRoomSkin, m_nShowSkin, m_bSendGift, m_nTotalGiftValue,
           m_nLanguage)
};

}  // namespace Common
