/// The pyramid: ten reward slots drawn one by one without replacement, the player's draws and bought gifts as the
/// server keeps them, and the messages of drawing and resetting, with their events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "engine/base/OrderedMap.h"
#include "net/Message.h"

namespace Modules::Network {

struct ActivityPyramid {
    static constexpr uint32_t kSlots = 10;

    /// Draws made in this pyramid, 0 to 10.
    uint8_t m_nDrawCount = 0;
    /// Bit i: slot i is won. Kept as it came until the next list; the state below follows the draws.
    uint16_t m_bitReward = 0;
    /// Gift recharge id to times bought; a later entry of an id replaces the earlier.
    Engine::OrderedMap<uint32_t, uint32_t> m_mapRechargeCount;

    /// Character i is '1' for a won slot i; empty until the record is read or reset.
    std::string RewardStateArray;
    /// The slots left and won, ascending; a won slot is appended as it is drawn.
    std::vector<uint32_t> CurLeftReceivePos;
    std::vector<uint32_t> CurReceivedPos;

    /// The ten slots as '0' and '1', slot 9 first.
    std::string RewardStateInfo() const;
    void SetLeftReceivedPos();
    bool IsGet(uint32_t slot) const;
    /// One more draw, which won that slot. A slot that is not one of the ten changes nothing.
    void ReceiveReward(uint32_t slot);
    /// A fresh pyramid: no draws, every slot left. Bought gifts stay counted.
    void Reset();
    /// One more purchase of that gift.
    void RechargeBack(uint32_t rechargeId);

    void Layout(WireReader& wire) {
        wire(m_nDrawCount, m_bitReward, m_mapRechargeCount);
        Rebuild();
    }
    void Layout(WireWriter& wire) { wire(m_nDrawCount, m_bitReward, m_mapRechargeCount); }

private:
    void Rebuild();
};

struct GameMsg_C2S_ActivityPyramid_Draw
    : Message<GameMsg_C2S_ActivityPyramid_Draw, GameMsgType::MSG_C2S_ActivityPyramid_Draw> {};

struct GameMsg_S2C_ActivityPyramid_DrawRes
    : Message<GameMsg_S2C_ActivityPyramid_DrawRes, GameMsgType::MSG_S2C_ActivityPyramid_DrawRes> {
    uint32_t m_nMsgCode = 0;
    /// The slot won.
    uint8_t m_nPos = 0;
    FIELDS(m_nMsgCode, m_nPos)
};

struct GameMsg_C2S_ActivityPyramid_Reset
    : Message<GameMsg_C2S_ActivityPyramid_Reset, GameMsgType::MSG_C2S_ActivityPyramid_Reset> {};

struct GameMsg_S2C_ActivityPyramid_ResetRes
    : Message<GameMsg_S2C_ActivityPyramid_ResetRes, GameMsgType::MSG_S2C_ActivityPyramid_ResetRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network

namespace Modules::Event {

struct ActivityPyramid_DrawResEventArgs : EventOf<ActivityPyramid_DrawResEventArgs> {
    uint32_t mPos = 0;
    FIELDS(mPos)
};

struct ActivityPyramidResetResEventArgs : EventOf<ActivityPyramidResetResEventArgs> {};

/// A finished recharge bought a gift of the pyramid.
struct ActivityPyramidBuyGiftResEventArgs : EventOf<ActivityPyramidBuyGiftResEventArgs> {
    uint32_t RechargeID = 0;
    FIELDS(RechargeID)
};

}  // namespace Modules::Event
