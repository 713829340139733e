/// The records in which the server describes rooms. Every place is a room: the capital as much as a waiting room.
#pragma once

#include <memory>

#include "engine/base/OrderedMap.h"
#include "scene/RoomPlayerInfo.h"
#include "types/DanceTypes.h"
#include "types/ShowLoveInfo.h"

namespace Common {

NAMED_ENUM(ERoomQuitType, uint8_t, ERoomQuitType_Active, ERoomQuitType_SwitchRoom, ERoomQuitType_Logout,
           ERoomQuitType_PrepareEnterRoom, ERoomQuitType_HostKick, ERoomQuitType_RoomDestroy, ERoomQuitType_DancingKick,
           ERoomQuitType_QuitDanceGroup, ERoomQuitType_DanceGroupDismiss);
NAMED_ENUM(ERoomInviteType, uint8_t, ERoomInviteType_OnLine, ERoomInviteType_Friend, ERoomInviteType_Max);

/// Where positions are seats, a player who leaves leaves a gap. Elsewhere both sides renumber the others.
constexpr bool HasSeats(ERoomType type) {
    return type == ERoomType::ERoomType_Common || type == ERoomType::ERoomType_Party;
}

struct RoomInfo {
    ERoomType m_nType{};
    bool m_bHasPwd = false;
    uint32_t m_nID = 0;
    std::string m_strName;
    std::string m_strPwd;
    /// A row of `Config_t_scene`.
    int32_t m_nScene = 0;
    uint16_t m_nCapacity = 0;
    /// By position.
    std::vector<bool> m_listPosOpened;
    /// The local player included.
    std::vector<std::shared_ptr<RoomPlayerInfo>> m_listPlayers;
    std::vector<ShowLoveInfo> m_listShowLoveInfo;
    std::vector<ExecuteActionInfo> m_setActions;
    FIELDS(m_nType, m_bHasPwd, m_nID, m_strName, m_strPwd, m_nScene, m_nCapacity, m_listPosOpened, m_listPlayers,
           m_listShowLoveInfo, m_setActions)
};

/// A room in the lobby's list.
struct RoomBriefInfo {
    static constexpr uint32_t ExtendOf(DanceModeType mode, DanceDifficultyLevel difficulty) {
        return static_cast<uint32_t>(mode) << 16 | static_cast<uint32_t>(difficulty);
    }
    DanceModeType Mode() const { return static_cast<DanceModeType>(m_nExtend >> 16); }
    DanceDifficultyLevel Difficulty() const { return static_cast<DanceDifficultyLevel>(m_nExtend & 0xFFFF); }

    void Layout(auto& wire) {
        wire(m_nType, m_bHasPwd, m_nID, m_strName, m_nScene, m_nCapacity, m_nCurCount, m_bHasVIP, m_bStart, m_nExtend,
             m_listPlayerSex);
        if (m_nType == ERoomType::ERoomType_Party) wire(m_bOpenGift, m_strRoomDec, m_OwnerBaseInfo, m_nLanguage);
    }

    ERoomType m_nType{};
    bool m_bHasPwd = false;
    uint32_t m_nID = 0;
    std::string m_strName;
    int32_t m_nScene = 0;
    uint16_t m_nCapacity = 0;
    uint16_t m_nCurCount = 0;
    bool m_bHasVIP = false;
    /// They are dancing.
    bool m_bStart = false;
    /// A common room's mode and difficulty.
    uint32_t m_nExtend = 0;
    /// One for each place: anything but a boy or a girl is an empty one.
    std::vector<SexType> m_listPlayerSex;
    // Only party rooms have the rest.
    bool m_bOpenGift = false;
    std::string m_strRoomDec;
    PlayerBaseInfo m_OwnerBaseInfo;
    uint8_t m_nLanguage = 0;
    FIELDS(m_nType, m_bHasPwd, m_nID, m_strName, m_nScene, m_nCapacity, m_nCurCount, m_bHasVIP, m_bStart, m_nExtend,
           m_listPlayerSex, m_bOpenGift, m_strRoomDec, m_OwnerBaseInfo, m_nLanguage)
};

/// How full one instance of a city is.
struct RoomUsageInfo {
    uint32_t m_nID = 0;
    uint16_t m_nCapacity = 0;
    uint16_t m_nCurCount = 0;
    FIELDS(m_nID, m_nCapacity, m_nCurCount)
};

struct CreateRoomInfo {
    std::string m_strName;
    /// Empty for an open room.
    std::string m_strPassword;
    int32_t m_nScene = 0;
    /// A `DanceModeType`.
    uint8_t m_nMusicMode = 0;
    FIELDS(m_strName, m_strPassword, m_nScene, m_nMusicMode)
};

/// Who invites the player, and into which room.
struct RoomInviterInfo {
    ERoomType m_nRoomType{};
    uint32_t m_nRoomID = 0;
    uint32_t m_nExtend = 0;
    std::string m_strPassword;
    uint32_t m_nRoleID = 0;
    std::string m_strRoleName;
    SexType m_nSex = SexType::Boy;
    uint8_t m_nVIPLevel = 0;
    FIELDS(m_nRoomType, m_nRoomID, m_nExtend, m_strPassword, m_nRoleID, m_strRoleName, m_nSex, m_nVIPLevel)
};

/// A player who can be invited.
using InviteeInfo = PlayerBaseInfo;

}  // namespace Common
