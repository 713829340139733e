/// The records that the friend messages carry: a friend or applicant, a position on the globe, and the states a
/// friend can be in.
#pragma once

#include "types/PlayerBaseInfo.h"

namespace Common {

/// One byte on the wire. Every state but offline counts as online.
NAMED_ENUM(EFriendState, uint8_t, EFriendState_Offline, EFriendState_Online, EFriendState_DanceRoom,
           EFriendState_PartyRoom, EFriendState_Max);

/// A friend, or a player who has applied to become one.
struct CFriendBaseInfo : PlayerBaseInfo {
    EFriendState m_nState = EFriendState::EFriendState_Offline;
    /// Server seconds of the last change of state; while offline, when the friend went offline.
    uint32_t m_nTime = 0;
    /// Server seconds at which the local player last sent this friend gold.
    uint32_t m_nSendGoldTime = 0;
    /// Server seconds at which the friendship began.
    uint32_t m_nJoinTime = 0;
    FIELDS(m_nRoleID, m_nSex, m_nVIPLevel, m_nLevel, m_nNameColor, m_nHeadPhoto, m_nHeadFrame, m_strRoleName, m_nState,
           m_nTime, m_nSendGoldTime, m_nJoinTime)
};

/// In degrees.
struct CRoleGPSPosition {
    float m_nLongitude = 0;
    float m_nDimension = 0;
    FIELDS(m_nLongitude, m_nDimension)
};

}  // namespace Common
