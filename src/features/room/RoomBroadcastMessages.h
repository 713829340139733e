/// What the server tells everybody in a room about one of its players, and about the things that lie in its scene.
#pragma once

#include "features/room/RoomRecords.h"
#include "net/Message.h"

namespace Modules::Network {

// ---- Players

struct GameMsg_S2C_UpdateRoomRoleName
    : Message<GameMsg_S2C_UpdateRoomRoleName, GameMsgType::MSG_S2C_UpdateRoomRoleName> {
    // The pushes in this group name their player by role id, so they find the right record even
    // when the player has changed seats in the meantime.
    uint32_t m_nRoleID = 0;
    std::string m_strName;
    FIELDS(m_nRoleID, m_strName)
};

struct GameMsg_S2C_UpdateRoomRoleLevel
    : Message<GameMsg_S2C_UpdateRoomRoleLevel, GameMsgType::MSG_S2C_UpdateRoomRoleLevel> {
    uint32_t m_nRoleID = 0;
    uint16_t m_nLevel = 0;
    FIELDS(m_nRoleID, m_nLevel)
};

struct GameMsg_S2C_UpdateRoomEquipedItems
    : Message<GameMsg_S2C_UpdateRoomEquipedItems, GameMsgType::MSG_S2C_UpdateRoomEquipedItems> {
    uint32_t m_nRoleID = 0;
    // Bare ids: nothing here marks an item as put on or taken off.
    std::vector<uint32_t> m_listItems;
    FIELDS(m_nRoleID, m_listItems)
};

struct GameMsg_S2C_UpdateRoomVIPInfo : Message<GameMsg_S2C_UpdateRoomVIPInfo, GameMsgType::MSG_S2C_UpdateRoomVIPInfo> {
    uint32_t m_nRoleID = 0;
    // Level, hiding and name colour travel together, so a receiver cannot tell from the message
    // which of them changed. Hiding is a flag of its own and does not need a level of 0.
    uint8_t m_nVIPLevel = 0;
    bool m_bHideVIP = false;
    uint8_t m_nNameColor = 0;
    FIELDS(m_nRoleID, m_nVIPLevel, m_bHideVIP, m_nNameColor)
};

/// An empty list has not changed.
struct GameMsg_S2C_UpdatFaceRemapintInfo
    : Message<GameMsg_S2C_UpdatFaceRemapintInfo, GameMsgType::MSG_S2C_UpdatFaceRemapintInfo> {
    uint32_t m_nRoleID = 0;
    // Each list has to be tested by itself. With three model items and no face data, only the
    // model items are replaced; an empty list can therefore not be used to clear anything.
    std::vector<uint16_t> m_listModelItem;
    std::vector<uint8_t> m_listFaceData;
    FIELDS(m_nRoleID, m_listModelItem, m_listFaceData)
};

struct GameMsg_S2C_UpdateDanceTroupeName
    : Message<GameMsg_S2C_UpdateDanceTroupeName, GameMsgType::MSG_S2C_UpdateDanceTroupeName> {
    uint32_t m_nRoleID = 0;
    std::string m_strName;
    FIELDS(m_nRoleID, m_strName)
};

struct GameMsg_S2C_ChangeEquipedTitle
    : Message<GameMsg_S2C_ChangeEquipedTitle, GameMsgType::MSG_S2C_ChangeEquipedTitle> {
    uint32_t m_nRoleID = 0;
    uint16_t m_nTitleID = 0;
    FIELDS(m_nRoleID, m_nTitleID)
};

/// Player A's partner is now B, or nobody for 0.
struct GameMsg_S2C_ChangeCPInfo : Message<GameMsg_S2C_ChangeCPInfo, GameMsgType::MSG_S2C_ChangeCPInfo> {
    // Describes A's side only. With A 7 and B 9, the partner of 7 becomes 9, and the message does
    // not say who 9 had before. As 0 means nobody, it cannot be a player's id here.
    uint32_t m_nRoleIDA = 0;
    uint32_t m_nRoleIDB = 0;
    FIELDS(m_nRoleIDA, m_nRoleIDB)
};

struct GameMsg_S2C_UpdateCarriedSprite
    : Message<GameMsg_S2C_UpdateCarriedSprite, GameMsgType::MSG_S2C_UpdateCarriedSprite> {
    uint32_t m_nRoleID = 0;
    // Id, star and name come together, so that a new sprite does not keep the name or star of the
    // one before it.
    uint8_t m_nSpriteID = 0;
    uint8_t m_nSpriteStar = 0;
    std::string m_strSpriteName;
    FIELDS(m_nRoleID, m_nSpriteID, m_nSpriteStar, m_strSpriteName)
};

struct GameMsg_S2C_UpdateSpriteState : Message<GameMsg_S2C_UpdateSpriteState, GameMsgType::MSG_S2C_UpdateSpriteState> {
    uint32_t m_nRoleID = 0;
    // No sprite id here, unlike in GameMsg_S2C_UpdateCarriedSprite: the star and the skill can
    // only be matched to a sprite through the player.
    uint8_t m_nStarLvevl = 0;
    PetClothSkillType m_nClothSkill{};
    FIELDS(m_nRoleID, m_nStarLvevl, m_nClothSkill)
};

struct GameMsg_S2C_UpdateKinfolkDisplay
    : Message<GameMsg_S2C_UpdateKinfolkDisplay, GameMsgType::MSG_S2C_UpdateKinfolkDisplay> {
    uint32_t m_nRoleID = 0;
    KinfolkDisplayInfo m_kinfolkDisplayInfo;
    FIELDS(m_nRoleID, m_kinfolkDisplayInfo)
};

struct GameMsg_S2C_UpdateFishingStatus
    : Message<GameMsg_S2C_UpdateFishingStatus, GameMsgType::MSG_S2C_UpdateFishingStatus> {
    // Other players' fishing and the local player's arrive in the same message, so a receiver has
    // to compare this id to choose between the two fishing events.
    uint32_t m_nRoleID = 0;
    /// 0 when the player has stopped.
    uint16_t m_nPoint = 0;
    FIELDS(m_nRoleID, m_nPoint)
};

// ---- The scene

struct GameMsg_S2C_UpdateShowLoveInfo
    : Message<GameMsg_S2C_UpdateShowLoveInfo, GameMsgType::MSG_S2C_UpdateShowLoveInfo> {
    ShowLoveInfo m_showLoveInfo;
    FIELDS(m_showLoveInfo)
};

struct GameMsg_S2C_SyncToolChestRefreshPoint
    : Message<GameMsg_S2C_SyncToolChestRefreshPoint, GameMsgType::MSG_S2C_SyncToolChestRefreshPoint> {
    // A push can bring many points, but a removal names one: three chests taken are three
    // removals.
    PickUpPoints m_mapToolChestPoint;
    FIELDS(m_mapToolChestPoint)
};

struct GameMsg_S2C_NotifyRemoveToolChestPoint
    : Message<GameMsg_S2C_NotifyRemoveToolChestPoint, GameMsgType::MSG_S2C_NotifyRemoveToolChestPoint> {
    // Only the number of the point. Whoever needs to know what lay there must look it up before
    // dropping the entry, and be ready to find none.
    uint16_t m_nPoint = 0;
    FIELDS(m_nPoint)
};

struct GameMsg_S2C_SyncSpriteEggRefreshPoint
    : Message<GameMsg_S2C_SyncSpriteEggRefreshPoint, GameMsgType::MSG_S2C_SyncSpriteEggRefreshPoint> {
    // Eggs and both kinds of chest use the same type for their points. Only the type of the
    // message tells them apart, so a point's number means nothing without it.
    PickUpPoints m_mapCatchEggPoint;
    FIELDS(m_mapCatchEggPoint)
};

struct GameMsg_S2C_NotifyRemoveSpriteEggPoint
    : Message<GameMsg_S2C_NotifyRemoveSpriteEggPoint, GameMsgType::MSG_S2C_NotifyRemoveSpriteEggPoint> {
    uint16_t m_nPoint = 0;
    FIELDS(m_nPoint)
};

struct GameMsg_S2C_SyncSpriteToolChestRefreshPoint
    : Message<GameMsg_S2C_SyncSpriteToolChestRefreshPoint, GameMsgType::MSG_S2C_SyncSpriteToolChestRefreshPoint> {
    // Has the same field name as GameMsg_S2C_SyncToolChestRefreshPoint but belongs to another
    // message. A handler bound to the wrong one of the two would read plausible points for the
    // wrong things.
    PickUpPoints m_mapToolChestPoint;
    FIELDS(m_mapToolChestPoint)
};

struct GameMsg_S2C_NotifyRemoveSpriteToolChestPoint
    : Message<GameMsg_S2C_NotifyRemoveSpriteToolChestPoint, GameMsgType::MSG_S2C_NotifyRemoveSpriteToolChestPoint> {
    // Removes from the sprite chests only; the same number may also be in use in another set of
    // points.
    uint16_t m_nPoint = 0;
    FIELDS(m_nPoint)
};

}  // namespace Modules::Network
