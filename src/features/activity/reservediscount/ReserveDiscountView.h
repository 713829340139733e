/// The open reserve discount as its row describes it: its two periods, its discount stamps and their prices, judged
/// against the player's reservation, the server's progress and the server's clock each time they are asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"

namespace Modules::Network {
struct ActivityReserveDiscount;
}

namespace Modules::Client {
struct ActivityInfo;
}

namespace Common {

struct Item_t_activity_reservediscount;
struct Item_t_recharge;

NAMED_ENUM(CurDiscountState, int32_t, eCanOrder, eHasOrder, eCanBuy, eHasBuy, eNoOrder, eOutTime);
NAMED_ENUM(EStampType, int32_t, eNotGet, eHasGot, eCurrent);

/// One step of the discount.
struct StampInfo {
    uint32_t TargetProgressNum = 0;
    /// All bits set for the last step.
    uint32_t NextTargetProgressNum = 0;
    std::string ShowDisCount;

    static uint32_t NowProgressNum();
    EStampType Type() const;
};

class DisCountInfo {
public:
    explicit DisCountInfo(const Item_t_activity_reservediscount& row);

    const Item_t_activity_reservediscount* CurConfig;
    /// The running reserve discount; null once it has closed.
    static const Modules::Client::ActivityInfo* CurActivityInfo();
    const std::vector<StampInfo>& StampInfoList() const { return m_stamps; }

    static std::vector<uint32_t> Show(const std::string& text);
    std::vector<uint32_t> ProgressNumList() const;
    std::vector<std::string> ShowDiscountList() const;
    std::vector<ItemInfo> PriceList() const;
    const std::string& RewardConfig() const;
    std::vector<ItemInfo> RewardList() const;
    const std::string& ShowModuleConfig() const;
    std::vector<uint32_t> GrilShow() const;
    std::vector<uint32_t> BoyShow() const;
    std::vector<uint32_t> CurShow() const;

    ItemInfo OriginalPrice() const;
    ItemInfo LessPrice() const;
    std::string DisCountPercent() const;
    /// The price of the current stamp; the original price before the first.
    ItemInfo CostItem() const;
    uint32_t Money() const;
    bool HaveEnoughMoney() const;
    const Item_t_recharge* CurRechargeConfig() const;
    /// The reservation's price as the shop shows it.
    std::string CostMoney() const;
    static const Modules::Network::ActivityReserveDiscount& Data();

    /// The periods' ends and the purchase's start, as server seconds; 0 for a text that is not a date.
    int64_t ReserveEndTime() const;
    int64_t BuyStartTime() const;
    int64_t BuyEndTime() const;
    int64_t ReserveStartTime() const;
    int64_t OrderLeftTime() const;
    bool OnOrderTime() const;
    int64_t BuyLeftTime() const;
    bool OnBuyTime() const;
    CurDiscountState CurState() const;

private:
    std::vector<StampInfo> m_stamps;
};

class ReserveDiscountView {
public:
    static void InitDiscountConfig(uint32_t activityId);
    static void ClearDiscountConfig();
    /// Logs, and yields nothing, while no reserve discount is built.
    static const DisCountInfo* Info();
};

}  // namespace Common
