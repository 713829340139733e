/// The messages of the songs that the player has collected.
#pragma once

#include <vector>

#include "net/Message.h"

namespace Modules::Network {

// The whole list of collected song ids: it replaces what the client holds.
struct GameMsg_S2C_CollectMusic_Sync : Message<GameMsg_S2C_CollectMusic_Sync, GameMsgType::MSG_S2C_CollectMusic_Sync> {
    std::vector<uint32_t> m_setMusic;
    FIELDS(m_setMusic)
};

struct GameMsg_C2S_CollectMusic_Modify
    : Message<GameMsg_C2S_CollectMusic_Modify, GameMsgType::MSG_C2S_CollectMusic_Modify> {
    uint32_t m_nMusicID = 0;
    // True adds the song, false takes it out.
    bool m_bCollect = false;
    FIELDS(m_nMusicID, m_bCollect)
};

// Holds only a code, so the sender keeps the song and the wanted state until the answer comes.
struct GameMsg_S2C_CollectMusic_ModifyRes
    : Message<GameMsg_S2C_CollectMusic_ModifyRes, GameMsgType::MSG_S2C_CollectMusic_ModifyRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
