/// One player in a room. The room, the player's avatar and its name plate share the record.
#pragma once

#include <vector>

#include "core/Game.h"
#include "data/tables/Config_t_sprite.h"
#include "types/KinfolkDisplayInfo.h"
#include "types/PlayerBaseInfo.h"
#include "types/RoomTypes.h"

namespace Modules {
struct PlayerData;
}

namespace Common {

struct RoomPlayerInfo : PlayerBaseInfo {
    Vec3 PlayerPosition() const { return m_position.Point(); }
    /// What the player's avatar is built from.
    Modules::PlayerData GetCharacterPlayerData() const;

    bool m_bHost = false;
    int16_t m_nRoomPos = 0;
    ERoomRoleType m_nRoleType{};
    ERoomRoleState m_nRoleState{};
    /// 0 for no title, as for no pet and no partner below.
    uint16_t m_nTitleID = 0;
    uint8_t m_nSpriteID = 0;
    uint8_t m_nSpriteStarLv = 0;
    PetClothSkillType m_nSpriteClothSkill{};
    std::string m_strSpriteName;
    std::string m_strDanceClubName;
    KinfolkDisplayInfo m_kinfolkDisplayInfo;
    Common::PlayerPosition m_position;
    std::vector<uint32_t> m_listClothes;
    std::vector<uint16_t> m_listModelItems;
    std::vector<uint8_t> m_listFaceData;
    /// The player's fishing point where there is fishing, and the value of the gifts received in a party room.
    uint32_t m_nExtendValue = 0;
    uint32_t m_nCPRoleID = 0;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName, m_bHost,
           m_nRoomPos, m_nRoleType, m_nRoleState, m_nTitleID, m_nSpriteID, m_nSpriteStarLv, m_nSpriteClothSkill,
           m_strSpriteName, m_strDanceClubName, m_kinfolkDisplayInfo, m_position, m_listClothes, m_listModelItems,
           m_listFaceData, m_nExtendValue, m_nCPRoleID)
};

}  // namespace Common
