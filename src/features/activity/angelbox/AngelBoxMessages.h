/// The angel box: the draw's time and the player's purchases as the server keeps them, the pool and the lottery codes
/// that the player asks for, and the messages of both, with their events.
#pragma once

#include <cstdint>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "net/Message.h"
#include "types/ActivityTypes.h"

namespace Modules::Network {

struct ActivityAngelBox {
    static constexpr Common::EActivityType kActivityType = Common::EActivityType::eLuckyBox;
    /// Server seconds of the draw.
    uint32_t m_nOpenRewardTime = 0;
    uint8_t m_nBuyCount = 0;
    FIELDS(m_nOpenRewardTime, m_nBuyCount)

    /// Not in the record's block: filled by the replies and the new-code push, empty after every list.
    uint32_t AllGemCount = 0;
    uint32_t CurrentCodeTotalCount = 0;
    std::vector<uint32_t> CurrentLotteryCodeList;
    std::vector<uint32_t> LastLotteryCodeList;
    std::vector<uint32_t> WinningCodeList;
};

/// A purchase has given the player a new code.
struct GameMsg_S2C_ActivityAngelBox_NotifyNewCode
    : Message<GameMsg_S2C_ActivityAngelBox_NotifyNewCode, GameMsgType::MSG_S2C_ActivityAngelBox_NotifyNewCode> {
    uint32_t m_nNewCode = 0;
    uint32_t m_nCurrentGemCount = 0;
    FIELDS(m_nNewCode, m_nCurrentGemCount)
};

struct GameMsg_C2S_ActivityAngelBox_GetGemCount
    : Message<GameMsg_C2S_ActivityAngelBox_GetGemCount, GameMsgType::MSG_C2S_ActivityAngelBox_GetGemCount> {};

struct GameMsg_S2C_ActivityAngelBox_GetGemCountRes
    : Message<GameMsg_S2C_ActivityAngelBox_GetGemCountRes, GameMsgType::MSG_S2C_ActivityAngelBox_GetGemCountRes> {
    uint32_t m_nCurrentGemCount = 0;
    uint32_t m_nCurrentCodeTotalCount = 0;
    FIELDS(m_nCurrentGemCount, m_nCurrentCodeTotalCount)
};

struct GameMsg_C2S_ActivityAngelBox_GetCode
    : Message<GameMsg_C2S_ActivityAngelBox_GetCode, GameMsgType::MSG_C2S_ActivityAngelBox_GetCode> {};

struct GameMsg_S2C_ActivityAngelBox_GetCodeRes
    : Message<GameMsg_S2C_ActivityAngelBox_GetCodeRes, GameMsgType::MSG_S2C_ActivityAngelBox_GetCodeRes> {
    /// The player's codes of this period and of the last, and the last period's winning codes.
    std::vector<uint32_t> m_setCurrentLotteryCode;
    std::vector<uint32_t> m_setLastLotteryCode;
    std::vector<uint32_t> m_setWinningCode;
    FIELDS(m_setCurrentLotteryCode, m_setLastLotteryCode, m_setWinningCode)
};

}  // namespace Modules::Network

namespace Modules::Event {

struct ActivityAngelBoxGetGemCountResEventArgs : EventOf<ActivityAngelBoxGetGemCountResEventArgs> {};

/// The player's codes have changed, by the reply or by a new code.
struct AngelBoxGetCodeResArgs : EventOf<AngelBoxGetCodeResArgs> {};

}  // namespace Modules::Event
