/// The full record of a player, as the profile pages show it.
#pragma once

#include <vector>

#include "commons/player/VisitorInfo.h"
#include "core/Game.h"
#include "net/Wire.h"
#include "types/PlayerBaseInfo.h"

namespace Common {

struct PlayerInfo : PlayerBaseExtendInfo {
    uint32_t m_nExp = 0;
    /// The three mood labels, packed.
    uint32_t m_nLabelGroup = 0;
    /// The item id of the action card in use.
    uint32_t m_nAnimCardID = 0;
    /// A row of `Config_t_primp`.
    uint8_t m_nBackground = 0;
    uint32_t m_nTotalGiftValue = 0;
    /// The player's couple partner, and the pet that the player carries; 0 for none.
    uint32_t m_nCPRoleID = 0;
    uint8_t m_nSpriteID = 0;
    uint8_t m_nSpriteStarLevel = 0;
    std::string m_strSignature;
    std::vector<VisitorInfo> m_listVisitor;
    /// The worn items, the body parts and the face values.
    std::vector<uint32_t> m_listItems;
    std::vector<uint16_t> m_listModelItems;
    std::vector<uint8_t> m_listFaceData;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName,
           m_nDanceTroupeID, m_strDanceTroupeName, m_nExp, m_nLabelGroup, m_nAnimCardID, m_nBackground,
           m_nTotalGiftValue, m_nCPRoleID, m_nSpriteID, m_nSpriteStarLevel, m_strSignature, m_listVisitor, m_listItems,
           m_listModelItems, m_listFaceData)

    void Layout(auto& wire) {
        wire(static_cast<PlayerBaseExtendInfo&>(*this), m_nExp, m_nLabelGroup, m_nAnimCardID,
             Modules::Network::As<uint32_t>(m_nBackground), m_nTotalGiftValue, m_nCPRoleID, m_nSpriteID,
             m_nSpriteStarLevel, m_strSignature, m_listVisitor, m_listItems, m_listModelItems, m_listFaceData);
    }
};

}  // namespace Common
