/// The dance party: the day's dropping dances, the wish steps taken and the pool's stock as the server keeps them, the
/// draw and wish-well messages, and their events.
#pragma once

#include <cstdint>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "engine/base/OrderedMap.h"
#include "net/Message.h"
#include "types/ActivityTypes.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

struct ActivityDanceParty {
    static constexpr Common::EActivityType kActivityType = Common::EActivityType::eDancerParty;
    /// Today's dances that dropped the party's items.
    uint8_t m_nDanceCount = 0;
    /// Every wish step up to this id counts as taken.
    uint8_t m_nGotWishID = 0;
    /// The stock left of each draw row, by the row's id.
    std::vector<uint8_t> m_vecStockCount;
    FIELDS(m_nDanceCount, m_nGotWishID, m_vecStockCount)

    /// The pool's whole stock.
    int32_t MaxCanDraw() const;
};

/// Draw row id to how many of it.
using DanceDrawMap = Engine::OrderedMap<uint8_t, uint8_t>;

struct GameMsg_C2S_ActivityDanceParty_LuckDraw
    : Message<GameMsg_C2S_ActivityDanceParty_LuckDraw, GameMsgType::MSG_C2S_ActivityDanceParty_LuckDraw> {
    uint8_t m_nDrawCount = 0;
    FIELDS(m_nDrawCount)
};

struct GameMsg_S2C_ActivityDanceParty_LuckDrawRes
    : Message<GameMsg_S2C_ActivityDanceParty_LuckDrawRes, GameMsgType::MSG_S2C_ActivityDanceParty_LuckDrawRes> {
    uint32_t m_nMsgCode = 0;
    DanceDrawMap m_mapStockRecord;
    FIELDS(m_nMsgCode, m_mapStockRecord)
};

struct GameMsg_C2S_ActivityDanceParty_GetProgress
    : Message<GameMsg_C2S_ActivityDanceParty_GetProgress, GameMsgType::MSG_C2S_ActivityDanceParty_GetProgress> {};

struct GameMsg_S2C_ActivityDanceParty_GetProgressRes
    : Message<GameMsg_S2C_ActivityDanceParty_GetProgressRes, GameMsgType::MSG_S2C_ActivityDanceParty_GetProgressRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nWishProgress = 0;
    FIELDS(m_nMsgCode, m_nWishProgress)
};

struct GameMsg_C2S_ActivityDanceParty_ThrowCoin
    : Message<GameMsg_C2S_ActivityDanceParty_ThrowCoin, GameMsgType::MSG_C2S_ActivityDanceParty_ThrowCoin> {
    uint32_t m_nThrowTimes = 0;
    FIELDS(m_nThrowTimes)
};

struct GameMsg_S2C_ActivityDanceParty_ThrowCoinRes
    : Message<GameMsg_S2C_ActivityDanceParty_ThrowCoinRes, GameMsgType::MSG_S2C_ActivityDanceParty_ThrowCoinRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nWishProgress = 0;
    FIELDS(m_nMsgCode, m_nWishProgress)
};

/// Takes every wish step that can be taken.
struct GameMsg_C2S_ActivityDanceParty_GetWishReward
    : Message<GameMsg_C2S_ActivityDanceParty_GetWishReward, GameMsgType::MSG_C2S_ActivityDanceParty_GetWishReward> {};

struct GameMsg_S2C_ActivityDanceParty_GetWishRewardRes
    : Message<GameMsg_S2C_ActivityDanceParty_GetWishRewardRes,
              GameMsgType::MSG_S2C_ActivityDanceParty_GetWishRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network

namespace Modules::Event {

struct DancePartyLuckDrawResEventArgs : EventOf<DancePartyLuckDrawResEventArgs> {
    Network::DanceDrawMap StockDic;
    FIELDS(StockDic)
};

/// The wish well's progress has changed.
struct ActivityThrowCoinResEventArgs : EventOf<ActivityThrowCoinResEventArgs> {};

struct ActivityGetWishRewardsResEventArgs : EventOf<ActivityGetWishRewardsResEventArgs> {
    std::vector<ItemInfo> Rewards;
    /// The highest wish step taken.
    uint32_t Index = 0;
    FIELDS(Rewards, Index)
};

}  // namespace Modules::Event
