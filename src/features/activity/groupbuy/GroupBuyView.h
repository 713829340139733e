/// The open group buy as its rows describe it: its payment and invitation times, its five reward slots judged against
/// the member table, and the players chosen for an invitation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_activity_groupbuy;
struct Item_t_activity_groupbuy_reward;

NAMED_ENUM(EGroupBuyCellType, int32_t, Empty, CanReceive, Received);

struct GroupBuyConfig {
    const Item_t_activity_groupbuy* Config = nullptr;

    uint32_t ChargeID() const;
    /// Seconds between two invitations.
    uint32_t InviteCD() const;
    /// Seconds a member has for paying.
    uint32_t ChargeCD() const;
};

/// One reward slot; its `f_ID` is the slot.
struct GroupBuyInfo {
    const Item_t_activity_groupbuy_reward* Config = nullptr;

    const std::string& RewardConfig() const;
    std::vector<ItemInfo> RewardList() const;
    bool HasGotRewards() const;
    bool IsEmptyMember() const;
    bool CanReceived() const;
    /// Too few members comes first: a claimed slot shows empty once the group has shrunk below it.
    EGroupBuyCellType CurType() const;
};

class GroupBuyView {
public:
    /// The slots of that activity, and its row of times.
    static void InitGroupConst(uint32_t activityId);
    static void ClearGroupBuy();
    static uint32_t ActivityID();
    /// Null before the group buy is built.
    static const Engine::OrderedMap<uint32_t, GroupBuyInfo>* GroupBuyDic();
    /// Logs, and yields nothing, before the group buy is built or for an activity without a row of times.
    static const GroupBuyConfig* Info();
    /// Every activity's row of times, the last of each activity.
    static const Engine::OrderedMap<uint32_t, GroupBuyConfig>& GroupInfoDic();

    /// At most five chosen; a sixth is refused.
    static const std::vector<uint32_t>& SelectRoleList();
    static bool AddSelectList(uint32_t roleID);
    static bool RemoveSelectList(uint32_t roleID);
    static void ClearSelect();

    /// The slots that can be claimed now.
    static uint32_t CheckGroupBuyRedPoint();
    static bool HasGroup();
};

}  // namespace Common
