/// The open pyramid as its rows describe it: the cost of each draw, whether it may be reset, its ten slots' rewards and
/// its gifts with their purchase limits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_activity_pyramid;
struct Item_t_activity_pyramid_gift;
struct Item_t_activity_pyramid_reward;
struct Item_t_recharge;

/// A gift with a purchase limit, or one without.
NAMED_ENUM(EPramidGiftType, int32_t, Limit, Normal);

/// Drawing, waiting to be reset, or finished.
NAMED_ENUM(EPyramidState, int32_t, eDraw, eReset, eFinished);

struct PyramidRewardInfo {
    const Item_t_activity_pyramid_reward* Config = nullptr;

    const std::string& ItemConfig() const;
    /// Empty for a row without a reward.
    ItemInfo RewardInfo() const;
};

struct PyramidGiftInfo {
    const Item_t_activity_pyramid_gift* Config = nullptr;
    /// None when the recharge table lacks the gift's product.
    const Item_t_recharge* RechargeConfig = nullptr;

    const std::string& RewardConfig() const;
    std::vector<ItemInfo> RewardInfoList() const;
    EPramidGiftType GiftType() const;
    uint32_t MaxBuyCount() const;
    uint32_t CurBuyCount() const;
    /// Below 0 when the server counts more purchases than allowed.
    int32_t LeftCount() const;
    /// What the player may still buy: 0, sold out, once the limit is reached or passed.
    uint32_t LeftToBuy() const;
};

class PyramidView {
public:
    static void InitPyramidConfig(uint32_t activityId);
    static void ClearPyramidConfig();
    static uint32_t ActivityID();
    /// Each logs, and yields nothing, before it is built.
    static const Engine::OrderedMap<uint32_t, PyramidRewardInfo>* PyramidRewardInfoDic();
    static const Engine::OrderedMap<uint32_t, PyramidGiftInfo>* PyramidGiftInfoDic();
    /// Every activity's pyramid row.
    static const Engine::OrderedMap<uint32_t, const Item_t_activity_pyramid*>& PyramidConfigDic();
    /// The open pyramid's row; null when it has none.
    static const Item_t_activity_pyramid* CurConfig();

    /// The item that pays the draws: the first item of the running pyramid's row, looked up again for each period.
    static uint32_t CostID();
    static bool CanDraw();
    static bool CanReset();
    static EPyramidState CurState();
    static std::vector<std::string> CostArray();
    /// The price of the draw after that many; past the tenth, the first price again.
    static int32_t CurCost(uint32_t drawsMade);
    static uint32_t CurLeftCostItem();
    /// A gift of the open pyramid is sold by this recharge.
    static bool ChargeBack(uint32_t rechargeId);
};

}  // namespace Common
