/// The kinds of rooms and of their players, and the small records of what goes on in a room.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

namespace Common {

NAMED_ENUM(ERoomType, uint8_t, ERoomType_None, ERoomType_MainScene, ERoomType_Common, ERoomType_Pet, ERoomType_Perform,
           ERoomType_DanceTroupe = 30, ERoomType_YachtTravel, ERoomType_Party, ERoomType_Max);
NAMED_ENUM(ERoomRoleType, uint8_t, ERoomRoleType_None, ERoomRoleType_Dancer, ERoomRoleType_Audience, ERoomRoleType_Max);
NAMED_ENUM(ERoomRoleState, uint8_t, ERoomRoleState_None, ERoomRoleState_Wait, ERoomRoleState_Ready, ERoomRoleState_Busy,
           ERoomRoleState_Playing, ERoomRoleState_Max);
/// Whether the instances of a place that the player may switch between are called cities or rooms.
NAMED_ENUM(SwitchCityType, int32_t, Main, DanceClub);

struct PlayerPosition {
    Engine::Vec3 Point() const { return {m_fPosX, m_fPosY, m_fPosZ}; }
    bool IsFinite() const;
    bool operator==(const PlayerPosition&) const = default;

    float m_fPosX = 0;
    float m_fPosY = 0;
    float m_fPosZ = 0;
    /// About the vertical axis.
    float m_fAngle = 0;
    FIELDS(m_fPosX, m_fPosY, m_fPosZ, m_fAngle)
};

/// By role id.
using PlayerPositions = Engine::OrderedMap<uint32_t, PlayerPosition>;
/// The table row of what lies at each of a scene's points.
using PickUpPoints = Engine::OrderedMap<uint16_t, uint8_t>;

struct ExecuteActionInfo {
    bool Involves(uint32_t roleID) const { return m_nRoleID == roleID || m_nTargetRoleID == roleID; }
    bool operator==(const ExecuteActionInfo&) const = default;

    uint32_t m_nRoleID = 0;
    /// The partner, the index of an interaction point, or 0 for neither.
    uint32_t m_nTargetRoleID = 0;
    /// A row of `Config_t_animation_card`.
    uint32_t m_nActionID = 0;
    FIELDS(m_nRoleID, m_nTargetRoleID, m_nActionID)
};

}  // namespace Common
