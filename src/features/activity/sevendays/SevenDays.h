/// The seven-day event as the windows see it: each login day, time online, task day, stamp and exchange offer of its
/// tables, joined to the player's record, bag and the server's clock. Every answer is worked out when it is asked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "features/activity/sevendays/SevenDaysRecords.h"
#include "types/ItemInfo.h"

namespace Common {
struct Item_t_activity_sevendays;
struct Item_t_activity_sevendays_task;
struct Item_t_activity_sevendays_target;
struct Item_t_activity_sevendays_online;
struct Item_t_activity_sevendays_exchange;
}  // namespace Common

namespace Modules::Client {

NAMED_ENUM(ActivitySevenDaysState, int32_t, NoEnough, HasReward, HasGot);
NAMED_ENUM(StampType, int32_t, NoEnough, NoReceived, HasReceived);
NAMED_ENUM(OnLineRewardCellState, int32_t, NoMeetConditions, HasReward, HasGotReward);
NAMED_ENUM(ExchangeState, int32_t, SoldOut, CanExchange, NoEnough);

/// A login day's reward.
struct SevenDaysInfo {
    const Common::Item_t_activity_sevendays* Config = nullptr;

    uint32_t Day() const;
    /// The local role's sex's column.
    std::vector<ItemInfo> RewardList() const;
    const std::string& RewardText() const;
    std::optional<ItemInfo> Item() const;
    ActivitySevenDaysState State() const;
};

/// A reward for time online.
struct OnlineActivityInfo {
    const Common::Item_t_activity_sevendays_online* config = nullptr;

    uint32_t RewardID() const;
    const std::string& RewardConfig() const;
    std::optional<ItemInfo> Reward() const;
    bool IsMeetConditions() const;
    bool HasGot() const;
    /// Its place along the bar, from 0 to 1.
    float CurPointValue() const;
    OnLineRewardCellState CurState() const;
};

/// A progress stamp: holding enough of the progress item unlocks its rewards; the item is not spent.
struct SevendaysTargetInfo {
    const Common::Item_t_activity_sevendays_target* config = nullptr;

    uint32_t RewardID() const;
    std::optional<ItemInfo> CostItemInfo() const;
    uint32_t TargetValue() const;
    std::vector<ItemInfo> RewardsListInfo() const;
    bool IsGet() const;
    StampType ItemStampType() const;
};

/// An offer of the exchange shop.
struct ActivitySevenDaysExchangeInfo {
    const Common::Item_t_activity_sevendays_exchange* config = nullptr;

    uint32_t ExchangeID() const;
    /// The player's exchanges of it; null before the first.
    const Network::ExchangeData* Data() const;
    std::optional<ItemInfo> CostItem() const;
    const std::string& RewardConfig() const;
    std::optional<ItemInfo> Item() const;
    /// Never below 0; a daily offer counts only today's exchanges.
    uint32_t LeftCount() const;
    ExchangeState EexchangeState() const;
};

/// A task day, with its task ids in their order, each once, as its row keeps them.
struct SevenDayActivityTaskConfig {
    const Common::Item_t_activity_sevendays_task* Config = nullptr;
    std::span<const uint32_t> TaskIds;

    uint32_t Day() const;
    uint32_t TaskCount() const;
    /// Every task's reward taken; true for a day without tasks.
    bool FinishAll() const;
    /// Tasks done whose rewards wait.
    uint32_t NeedRequestCount() const;
};

/// The rules themselves, without the player, for the tests and the sandbox.
namespace SevenDayRules {

ActivitySevenDaysState LoginDayState(const Network::ActivitySevenDays& record, uint32_t day);
OnLineRewardCellState OnlineState(const Network::ActivitySevenDays& record, uint32_t onlineSeconds, uint32_t needed,
                                  uint32_t rewardId);
/// A stamp taken stays taken, whatever the player holds now.
StampType StampState(bool taken, uint32_t held, uint32_t target);
/// `sameDay`: the record's counting period began on today's date.
uint32_t LeftCount(uint32_t limitType, uint32_t limitValue, const Network::ExchangeData* data, bool sameDay);
ExchangeState OfferState(uint32_t limitType, uint32_t limitValue, const Network::ExchangeData* data, bool sameDay,
                         uint32_t held, uint32_t price);
/// Seconds online now, from what the record measured at its stamp; in unsigned 32-bit arithmetic.
uint32_t OnlineTime(const Network::ActivitySevenDays& record, int32_t now);

}  // namespace SevenDayRules

/// The seven-day event's tables joined to the local player.
namespace SevenDaysView {

/// By day, in the table's order.
std::vector<SevenDaysInfo> ActivitySevenDayInfoDic();
std::optional<SevenDaysInfo> GetInfo(uint32_t day);
/// Seconds until the event ends, at the server midnight that closes its last day; negative once it has. 0 while it
/// is not open.
int32_t LeftTime();

std::vector<SevenDayActivityTaskConfig> SevenDayActivityTaskConfigDic();

std::vector<SevendaysTargetInfo> SevenDayTargetInfoDic();
std::optional<SevendaysTargetInfo> TargetInfo(uint32_t rewardId);
/// The count of the last stamp; 0 without stamps.
uint32_t TargetMaxValue();
float TargetProgress(uint32_t rewardId);
/// The progress item: the first of the activity's item ids.
uint32_t TaskProgressItemID();
uint32_t ProgressCount();
float CurProgress();

std::vector<OnlineActivityInfo> OnLineActivityInfoDic();
std::optional<OnlineActivityInfo> OnlineInfo(uint32_t rewardId);
/// The time of the last reward; 0 without rewards.
uint32_t OnlineMaxTargetValue();

/// In display order: by `f_Index`, equal indexes in the table's order.
std::vector<ActivitySevenDaysExchangeInfo> ActivityExchangeDic();
std::optional<ActivitySevenDaysExchangeInfo> ExchangeInfo(uint32_t exchangeId);
/// The exchange currency: the second of the activity's item ids.
uint32_t ExchangePropID();
uint32_t Num();

/// The activity's texts, split at "_", and its pictures, split at "|".
std::vector<std::string> StrArray();
std::vector<std::string> Pics();

/// Red-dot counts; each sets its key and gives the count.
uint32_t RedPointLoginDayRef();
uint32_t ReadPoinOnlineTime();
void SetTaskRedPoint();
uint32_t RedPointActiveStamp();

}  // namespace SevenDaysView

}  // namespace Modules::Client
