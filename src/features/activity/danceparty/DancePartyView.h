/// The open dance party as its rows describe it: the costs of a draw and of a wish, the pool's rewards with their
/// stock, and the wish well's ladder of steps judged against the player's progress.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_activity_danceparty;
struct Item_t_activity_danceparty_draw;
struct Item_t_activity_danceparty_wish;

NAMED_ENUM(EDancePartyLevel, uint8_t, level_None, level_S, level_A, level_B, level_C, level_D);

/// One step of the wish well.
struct WishInfo {
    const Item_t_activity_danceparty_wish* Config = nullptr;

    const std::string& RewardConfig() const;
    ItemInfo WishReward() const;
    bool HasReceived() const;
    bool CanReceive() const;
    bool UpTostandard(uint32_t progress) const;
};

/// One reward of the pool.
struct DrawInfo {
    const Item_t_activity_danceparty_draw* Config = nullptr;

    ItemInfo Reward() const;
    /// 0 for a row that the server's stock list does not reach.
    uint32_t StockCount() const;
};

class DancePartyView {
public:
    static void InitDancePartyConfig(uint32_t activityId);
    static void ClearDancePartyConfig();
    /// Null while no dance party is open.
    static const Item_t_activity_danceparty* CurConfig();
    /// Logs, and yields nothing, before it is built.
    static const Engine::OrderedMap<uint32_t, WishInfo>* WishInfoDic();
    /// The open activity's draw rows, by id; every row when the table gives it none.
    static const Engine::OrderedMap<uint32_t, DrawInfo>& DrawInfoDic();

    /// What one draw and one wish cost.
    static ItemInfo ConsumeCount();
    static ItemInfo WishCostItem();
    static std::vector<ItemInfo> ShowRewards();
    static EDancePartyLevel CurLevel();

    /// The steps reached and the first one not reached.
    static std::vector<const WishInfo*> UpToStandard(uint32_t progress);
    /// The ladder's final step; null for an empty ladder.
    static const WishInfo* LastWishInfo();
    static bool IsLast(uint32_t progress);
    /// The step to aim at: the first reached or next one above the taken id, else the final step once it is reached.
    static const WishInfo* NextTarget(uint32_t progress, uint32_t takenId);

    static uint32_t ConsumeNum();
    static uint32_t WishNum();
    static uint32_t CurCanDrawNum();
    static uint32_t CurCanWishNum();
    static uint32_t SubmitCost(const ItemInfo& cost, uint32_t count);
    static uint32_t CurCanGetCount(const ItemInfo& cost, uint32_t owned);
};

}  // namespace Common
