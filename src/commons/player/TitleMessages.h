/// The messages that keep the player's titles up to date.
#pragma once

#include <vector>

#include "net/Message.h"

namespace Modules::Network {

struct TitleInfo {
    uint16_t m_nTitleID = 0;
    /// Server seconds, or 0 for a title that does not expire.
    uint32_t m_nExpireTime = 0;
    FIELDS(m_nTitleID, m_nExpireTime)
};

struct GameMsg_S2C_Title_Update : Message<GameMsg_S2C_Title_Update, GameMsgType::MSG_S2C_Title_Update> {
    uint16_t m_nEquipTitleID = 0;
    std::vector<TitleInfo> m_listUpdate;
    FIELDS(m_nEquipTitleID, m_listUpdate)
};

struct GameMsg_S2C_Title_Remove : Message<GameMsg_S2C_Title_Remove, GameMsgType::MSG_S2C_Title_Remove> {
    std::vector<uint16_t> m_listRemove;
    FIELDS(m_listRemove)
};

/// 0 takes the worn title off.
struct GameMsg_C2S_Title_Equip : Message<GameMsg_C2S_Title_Equip, GameMsgType::MSG_C2S_Title_Equip> {
    uint16_t m_nTitleID = 0;
    FIELDS(m_nTitleID)
};

struct GameMsg_S2C_Title_EquipRes : Message<GameMsg_S2C_Title_EquipRes, GameMsgType::MSG_S2C_Title_EquipRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
