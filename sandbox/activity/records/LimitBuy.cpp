// The counts of the limited buy's and the celebration shops' offers, as each role has exchanged them.
#include "sandbox/activity/records/LimitBuy.h"

#include "core/DateTime.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

/// Each shop's counts, by exchange id; an offer that was never exchanged has none.
struct LimitBuyCounts {
    static constexpr const char* kSection = "limited buys";
    OrderedMap<uint32_t, ExchangeDataMap> byActivity;
    FIELDS(byActivity)
};

// Gives the writers a read-only view of the counts, which they copy into the list.
const ExchangeDataMap& CountsOf(Role& role, uint32_t activityId) {
    return ExchangeCountsOf(role, activityId);
}

void WriteLimitBuy(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    auto& record = list.m_limitBuy;
    record.m_nActivityID = static_cast<uint8_t>(row.f_ID);
    // A begin date that cannot be parsed gives an open time of 0, and the counts are still sent.
    const auto begin = DateTime::TryParse(row.f_BeginDate);
    record.m_nOpenTime = begin ? static_cast<uint32_t>(Utility::ConvertTime::Stamp(*begin)) : 0;
    record.m_mapExchangeData = CountsOf(role, row.f_ID);
}

// The three shops share one section and are kept apart only by their activity ids.
void WriteCelebrationExchange(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    list.m_celebrationExchange.m_mapExchangeData = CountsOf(role, row.f_ID);
}

void WriteIntegralMall(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    list.m_integralMall.m_mapExchangeData = CountsOf(role, row.f_ID);
}

// The calls run from left to right, and each goes ahead only if the one before returned true. Add
// returns true whenever it returns, so all three writers are registered.
const bool kBlocks = ActivityBlocks::Add(EActivityType::eLimitbuy, WriteLimitBuy) &&
                     ActivityBlocks::Add(EActivityType::eCelebrationExchange, WriteCelebrationExchange) &&
                     ActivityBlocks::Add(EActivityType::eCelebrationMallExchange, WriteIntegralMall);

}  // namespace

// The reference leads to the stored counts themselves, so a change made through it shows in the
// next list that is written.
ExchangeDataMap& ExchangeCountsOf(Role& role, uint32_t activityId) {
    return role.Section<LimitBuyCounts>().byActivity[activityId];
}

}  // namespace Sandbox
