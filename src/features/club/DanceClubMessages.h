/// The club messages that the player pages and the lucky club need: the own club and who joins and leaves it, and a
/// club found by its id.
#pragma once

#include "features/club/DanceClubRecords.h"
#include "net/Message.h"

namespace Modules::Network {

struct GameMsg_S2C_DanceTroupe_SyncInfo
    : Message<GameMsg_S2C_DanceTroupe_SyncInfo, GameMsgType::MSG_S2C_DanceTroupe_SyncInfo> {
    DanceTroupeInfo m_info;
    FIELDS(m_info)
};

struct GameMsg_S2C_DanceTroupe_NotifyMemberIn
    : Message<GameMsg_S2C_DanceTroupe_NotifyMemberIn, GameMsgType::MSG_S2C_DanceTroupe_NotifyMemberIn> {
    DanceTroupeMember m_member;
    FIELDS(m_member)
};

/// A member quit or was removed; the local player too.
struct GameMsg_S2C_DanceTroupe_NotifyMemberOut
    : Message<GameMsg_S2C_DanceTroupe_NotifyMemberOut, GameMsgType::MSG_S2C_DanceTroupe_NotifyMemberOut> {
    uint32_t m_nRoleID = 0;
    /// Who removed them; the client does not read it.
    uint32_t m_nKickerRoleID = 0;
    FIELDS(m_nRoleID, m_nKickerRoleID)
};

struct GameMsg_S2C_DanceTroupe_NotifyDismiss
    : Message<GameMsg_S2C_DanceTroupe_NotifyDismiss, GameMsgType::MSG_S2C_DanceTroupe_NotifyDismiss> {};

struct GameMsg_C2S_DanceTroupe_SearchTroupe
    : Message<GameMsg_C2S_DanceTroupe_SearchTroupe, GameMsgType::MSG_C2S_DanceTroupe_SearchTroupe> {
    uint32_t m_nDanceTroupeID = 0;
    FIELDS(m_nDanceTroupeID)
};

/// The club travels only when it was found.
struct GameMsg_S2C_DanceTroupe_SearchTroupeRes
    : Message<GameMsg_S2C_DanceTroupe_SearchTroupeRes, GameMsgType::MSG_S2C_DanceTroupe_SearchTroupeRes> {
    bool m_bFound = false;
    DanceTroupeListInfo m_info;
    FIELDS(m_bFound, m_info)

    void Layout(auto& wire) {
        wire(m_bFound);
        if (m_bFound) wire(m_info);
    }
};

}  // namespace Modules::Network
