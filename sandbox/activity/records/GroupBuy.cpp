// The group-buy slots that each role has claimed.
#include "sandbox/activity/records/GroupBuy.h"

#include "data/tables/Config_t_activity.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

/// Bit k: slot k is claimed, by activity.
struct GroupBuyClaims {
    static constexpr const char* kSection = "group buys";
    OrderedMap<uint32_t, uint8_t> byActivity;
    FIELDS(byActivity)
};

void WriteGroupBuy(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    auto& record = list.m_groupBuy;
    record.m_nGotReward = GroupBuyClaimsOf(role, row.f_ID);
    record.CurGotRewardList = record.mGotRewardList();
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eGroupBuy, WriteGroupBuy);

}  // namespace

uint8_t& GroupBuyClaimsOf(Role& role, uint32_t activityId) {
    return role.Section<GroupBuyClaims>().byActivity[activityId];
}

}  // namespace Sandbox
