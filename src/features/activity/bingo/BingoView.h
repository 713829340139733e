/// The open bingo as its rows describe it: the cost of a light, the gifts allowed, and its lines judged against the
/// player's lit cells, which the activity client system keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_activity_bingo;
struct Item_t_activity_bingo_reward;

/// One line, or the grand prize.
class BingoRewardInfo {
public:
    explicit BingoRewardInfo(const Item_t_activity_bingo_reward& row) : Config(&row) {}

    const std::string& RewardConfig() const;
    /// A line of the row strip; others are of the line strip, but for the grand prize.
    bool IsLine() const;
    bool IsLast() const;
    /// The first item of the rewards; empty for a row without one.
    ItemInfo RewardInfo() const;
    bool HasGot() const;
    /// The row's cells, as written.
    const std::vector<std::string>& TargetIDArray() const;
    /// Its four cells are lit, whether or not it was taken.
    bool CanGet() const;
    static bool HasLight(uint32_t cell);

    const Item_t_activity_bingo_reward* Config;

private:
    mutable std::optional<std::vector<std::string>> mTargetIDArray;
};

class BingoView {
public:
    /// Picks the activity's row and builds its lines anew.
    static void InitBingoConfig(uint32_t activityId);
    static void ClearBingoConfig();
    /// Null before the open bingo is picked, or when the table has no row for it.
    static const Item_t_activity_bingo* Config();

    /// What one light costs, and what the player holds of it.
    static ItemInfo CostItem();
    static uint32_t Num();
    static bool IsEnough();
    static uint32_t MaxSendCount();
    static uint32_t LeftSendCount();
    /// A line is still to be lit and the player can pay.
    static bool CanLight();
    /// 1 when the player can light, set on the bingo tree's dot where there is one.
    static uint32_t BingoRedPointNum();

    /// The friend chosen for a gift, 0 for none. Choosing tells the cell that held the choice, after the new id is set.
    static uint32_t SelectFriendID();
    static void SetSelectFriend(uint32_t roleId, Engine::Callback<void()> targetUpdate);
    static void RemoveSelect();

    static void InitBingoRewardConfig(uint32_t activityId);
    static void ClearBingoRewardConfig();
    /// Logs, and yields nothing, before it is built.
    static const Engine::OrderedMap<uint8_t, BingoRewardInfo>* BingoRewardInfoDic();
    /// The grand prize: the last in table order.
    static const BingoRewardInfo* LastRewardInfo();
    static bool IsAllGet();
    /// The items of those rewards, in their order: the first item of a line, every item of the grand prize.
    static std::vector<ItemInfo> RewardList(const std::vector<uint8_t>& rewardIds);
};

}  // namespace Common
