/// The bingo board: the player's lit cells, taken lines and sent gifts as the server keeps them, the six messages of
/// lighting, taking and sending, and their events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "net/Message.h"

namespace Modules::Network {

struct ActivityBingo {
    static constexpr size_t kCells = 16;

    uint8_t m_nSendCount = 0;
    /// Bit i lights cell i; only the low 16 bits are cells.
    uint32_t m_bitLighted = 0;
    /// The reward ids already taken.
    std::vector<uint8_t> m_setGotReward;
    FIELDS(m_nSendCount, m_bitLighted, m_setGotReward)

    /// The sixteen cells as '0' and '1', cell 15 first.
    std::string LightList() const;
    /// The same characters, as a copy to turn round and change.
    std::string CurLightTag() const { return LightList(); }
};

struct GameMsg_C2S_ActivityBingo_LightUp
    : Message<GameMsg_C2S_ActivityBingo_LightUp, GameMsgType::MSG_C2S_ActivityBingo_LightUp> {};

/// The cell comes before the result code.
struct GameMsg_S2C_ActivityBingo_LightUpRes
    : Message<GameMsg_S2C_ActivityBingo_LightUpRes, GameMsgType::MSG_S2C_ActivityBingo_LightUpRes> {
    uint8_t m_nPos = 0;
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nPos, m_nMsgCode)
};

/// Takes every line that can be taken.
struct GameMsg_C2S_ActivityBingo_GetReward
    : Message<GameMsg_C2S_ActivityBingo_GetReward, GameMsgType::MSG_C2S_ActivityBingo_GetReward> {};

struct GameMsg_S2C_ActivityBingo_GetRewardRes
    : Message<GameMsg_S2C_ActivityBingo_GetRewardRes, GameMsgType::MSG_S2C_ActivityBingo_GetRewardRes> {
    uint32_t m_nMsgCode = 0;
    std::vector<uint8_t> m_listRewardID;
    FIELDS(m_nMsgCode, m_listRewardID)
};

struct GameMsg_C2S_ActivityBingo_Send
    : Message<GameMsg_C2S_ActivityBingo_Send, GameMsgType::MSG_C2S_ActivityBingo_Send> {
    /// The friend who gets the gift.
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

struct GameMsg_S2C_ActivityBingo_SendRes
    : Message<GameMsg_S2C_ActivityBingo_SendRes, GameMsgType::MSG_S2C_ActivityBingo_SendRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network

namespace Modules::Event {

struct GetSendActivityBingoLightUpResEventArgs : EventOf<GetSendActivityBingoLightUpResEventArgs> {
    uint8_t Pos = 0;
    FIELDS(Pos)
};

struct GetSendActivityBingoGetRewardResEventArgs : EventOf<GetSendActivityBingoGetRewardResEventArgs> {
    std::vector<uint8_t> ConfigIDList;
    FIELDS(ConfigIDList)
};

struct GetSendActivityBingoSendResEventArgs : EventOf<GetSendActivityBingoSendResEventArgs> {};

}  // namespace Modules::Event
