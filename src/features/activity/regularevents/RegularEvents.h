/// The regular events seen through their tables and the player's records: which sign-in day can be taken, whether the
/// login gift is due, which compensation offer is open, and how far the invitation rewards go. Each answer is worked
/// out when it is asked, so a new role, a new list of open activities or a new day is never answered from before.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "features/activity/regularevents/RegularEventMessages.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_activity_seven_signin;
struct Item_t_activity_keep_signin;
struct Item_t_activity_compensate;
struct Item_t_activity_invitefriend;

// ---- Daily sign-in

NAMED_ENUM(EDailyRewardState, int32_t, Received, CanReceive, NotEnough);

/// One day of a sign-in cycle.
struct RewardInfo {
    ItemInfo Reward;
    /// 1 for the first day.
    uint32_t day = 0;

    EDailyRewardState CurState() const;
    /// Only the next day not taken can be taken, and only when the player has not signed in today.
    static EDailyRewardState StateOf(uint32_t day, const Modules::Network::ActivitySevenSignIn& record);
};

/// A cycle of daily rewards: its row, and its days by position from 0.
struct DailySignInfo {
    const Item_t_activity_seven_signin* Config = nullptr;
    Engine::OrderedMap<uint32_t, RewardInfo> RewardInfoDic;
};

class DailySignInView {
public:
    /// Every cycle of the table by id; a later row of an id replaces the earlier.
    static Engine::OrderedMap<uint32_t, DailySignInfo> DailySignInfoDic();
    /// The cycle that the player's record names; none when the table lacks it.
    static std::optional<DailySignInfo> CurDailyInfo();
    /// Counts the days that can be taken and sets the hub's dot when the daily sign-in is one of its tabs.
    static uint32_t SetDailyLoginRedPoint();
};

// ---- Continuous sign-in

NAMED_ENUM(CheckInType, int32_t, eHasGot, eCur, eCost, eNotGet);

/// One day of the running continuous sign-in.
struct SignInfo {
    const Item_t_activity_keep_signin* CurConfig = nullptr;

    uint32_t Day() const;
    /// The signed days, then the days made up.
    std::vector<uint8_t> HasSignInList() const;
    const std::string& RewardsConfig() const;
    std::optional<ItemInfo> Reward() const;
    /// What making this day up costs.
    std::optional<ItemInfo> CostItem() const;
    /// What the player holds of the price's item.
    uint32_t Money() const;
    bool IsEnough() const;
    CheckInType CurState() const;

    /// The current day is taken only by signing in on it; an earlier one also by making it up.
    static CheckInType StateOf(int32_t currentDay, uint32_t day, const Modules::Network::ActivityKeepSignIn& record);
};

class KeepSignView {
public:
    /// Takes the rows of that activity; called for the open activity at every list of open activities.
    static void InitKeepSign(uint32_t activityID);
    static void ClearKeepSign();
    static uint32_t CurActivityID();
    /// By day, in the table's order; null, with a line in the log, before the activity is set up.
    static const Engine::OrderedMap<uint32_t, SignInfo>* SignInfoDic();
    /// Days that can be signed in, and days that can be made up.
    static uint32_t KeepSignRpNum();
    static uint32_t KeepCostSignRpNum();
};

// ---- Login gift

NAMED_ENUM(ErewardType, int32_t, NoEnough, NoReceived, HasReceived);

class LoginGiftView {
public:
    /// Server seconds from which the gift can be taken.
    static uint32_t GetRewardTime();
    static int32_t LeftTime();
    static ErewardType CurType();
    /// The items for the role's sex, read afresh each time.
    static std::string RewardConfigList();
    static std::vector<ItemInfo> RewardList();

    static ErewardType StateOf(int32_t leftTime, uint32_t getTime);
};

// ---- Compensation

class CompensateView {
public:
    /// Both ends included; a row whose dates do not read is never open.
    static bool IsOpen(const Item_t_activity_compensate& row, const DateTime& now);
    /// The last row open now that a role created at `roleCreated` (server seconds) may take.
    static const Item_t_activity_compensate* GetOpenActivity(const DateTime& now, uint32_t roleCreated);
    /// The level the row asks for; text that is not a number asks for none.
    static uint32_t MinLevel(const Item_t_activity_compensate& row);
};

// ---- Invitation

NAMED_ENUM(EInviteType, int32_t, eNotArriveGetCodeGroupLevel, eEnterGroup, eInGroup, eCanInvite);
NAMED_ENUM(EInviteRewardType, int32_t, eNotGet, eCanGet, eHasGot);

struct InviteFriendCellInfo {
    ItemInfo Reward;
    uint32_t TargetNum = 0;

    EInviteRewardType CurType() const;
    static EInviteRewardType StateOf(uint32_t target, const Modules::Network::ActivityInviteFriend& record);
};

class InviteFriendView {
public:
    /// Takes the last row of that activity; with none, the previous one stays.
    static void InitInviteFriendConfig(uint32_t activityID);
    static void ClearInviteFriendConfig();
    /// Null, with a line in the log, while no row is taken.
    static const Item_t_activity_invitefriend* Info();
    static EInviteType CurType();
    static EInviteType TypeOf(const Item_t_activity_invitefriend& row, uint32_t roleLevel, uint32_t inviteCode);
    /// The targets for the role's sex, each with its reward, by target.
    static Engine::OrderedMap<uint32_t, InviteFriendCellInfo> CellInfoList();
    /// The rewards that can be taken.
    static uint32_t FriendToghterRp();
    /// A code as the player typed it: a decimal number of 32 bits, or none.
    static std::optional<uint32_t> ParseInviteCode(const std::string& text);
};

}  // namespace Common
