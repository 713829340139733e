/// The cumulative recharge: the gems that the player buys while it runs add up, and each reward row names a total
/// that unlocks it once. The server's record comes with the list of open activities.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Common {
struct Item_t_activity_rechargecumulative;
}

namespace Modules::Network {

/// The player's progress. Each list of open activities brings a new one.
struct ActivityRechargeCumulative {
    uint8_t m_nActivityID = 0;
    uint32_t m_nOpenTime = 0;
    /// Gems bought while the activity runs.
    uint32_t m_nGemNum = 0;
    /// The rewards taken, by id.
    std::vector<uint8_t> m_setRecord;
    FIELDS(m_nActivityID, m_nOpenTime, m_nGemNum, m_setRecord)
};

struct GameMsg_C2S_GetRechargeCumulativeReward
    : Message<GameMsg_C2S_GetRechargeCumulativeReward, GameMsgType::MSG_C2S_GetRechargeCumulativeReward> {
    uint8_t m_nRewardID = 0;
    FIELDS(m_nRewardID)
};

struct GameMsg_S2C_GetRechargeCumulativeRewardRes
    : Message<GameMsg_S2C_GetRechargeCumulativeRewardRes, GameMsgType::MSG_S2C_GetRechargeCumulativeRewardRes> {
    uint32_t m_nMsgCode = 0;
    uint8_t m_nRewardID = 0;
    FIELDS(m_nMsgCode, m_nRewardID)
};

}  // namespace Modules::Network

namespace Common {

NAMED_ENUM(EActivityRecharge, int32_t, eNotEnough, eNextChargeTarget, eEnough, eHasGot);

/// One reward row, judged against the player's record when asked.
struct RechargeRewardInfo {
    const Item_t_activity_rechargecumulative* rechargeRewardConfig = nullptr;

    bool HasGot() const;
    EActivityRecharge CurType() const;
    /// The reward for the role's sex.
    const std::string& RewardConfig() const;
    std::vector<ItemInfo> RewardItems() const;
};

/// The rewards of the running cumulative recharge, by reward id in table order.
class RechargeCumulativeView {
public:
    static void InitRechargeCumulative(uint32_t activityID);
    static void ClearRechargeCumulativeConfig();
    /// Null, with a line in the log, while no cumulative recharge runs.
    static const Engine::OrderedMap<uint32_t, RechargeRewardInfo>* RechargeRewardInfoDic();
    static uint32_t CurActivityID();
};

}  // namespace Common
