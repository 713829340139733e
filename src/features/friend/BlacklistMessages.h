/// The blacklist: players whose confessions, invitations and voices the player does not want.
#pragma once

#include <vector>

#include "core/Game.h"
#include "net/Message.h"
#include "types/PlayerBaseInfo.h"

namespace Modules::Network {

struct GameMsg_S2C_SyncBlacklist : Message<GameMsg_S2C_SyncBlacklist, GameMsgType::MSG_S2C_SyncBlacklist> {
    std::vector<PlayerBaseInfo> m_listBlacklist;
    FIELDS(m_listBlacklist)
};

struct GameMsg_C2S_AddBlacklist : Message<GameMsg_C2S_AddBlacklist, GameMsgType::MSG_C2S_AddBlacklist> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

/// The record travels also with a refusal.
struct GameMsg_S2C_AddBlacklistRes : Message<GameMsg_S2C_AddBlacklistRes, GameMsgType::MSG_S2C_AddBlacklistRes> {
    uint32_t m_nMsgCode = 0;
    PlayerBaseInfo m_baseInfo;
    FIELDS(m_nMsgCode, m_baseInfo)
};

/// Another player has put the local player on a blacklist.
struct GameMsg_S2C_NotifyAddBlacklist
    : Message<GameMsg_S2C_NotifyAddBlacklist, GameMsgType::MSG_S2C_NotifyAddBlacklist> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

struct GameMsg_C2S_RemoveBlacklist : Message<GameMsg_C2S_RemoveBlacklist, GameMsgType::MSG_C2S_RemoveBlacklist> {
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

/// Names no player: the client remembers whom it asked about.
struct GameMsg_S2C_RemoveBlacklistRes
    : Message<GameMsg_S2C_RemoveBlacklistRes, GameMsgType::MSG_S2C_RemoveBlacklistRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
