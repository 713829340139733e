// The shops that sell for items. A per-day offer's count starts again each day, and a per-period offer's count is kept
// under the activity's begin, where the client looks for it; an offer of another limit type sells once. The price goes
// first, then the goods and the offer's gift arrive, then the reply with the offer's new count.
#include "sandbox/activity/LimitBuy.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/ActivityBlocks.h"
#include "sandbox/activity/records/LimitBuy.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Utility::ConvertExcel::ParseReward;

constexpr uint32_t kPerDay = 1;
constexpr uint32_t kPerPeriod = 2;
constexpr uint16_t kBothSexes = 2;

const Item_t_activity_limitbuy* OfferRow(uint32_t activityId, uint8_t exchangeId) {
    const Item_t_activity_limitbuy* found = nullptr;
    for (const auto& row : Config_t_activity_limitbuy::Instance()->Array()) {
        // The id travels in 8 bits; of two rows of one offer the later holds, as it does in the client.
        if (row.f_ActivityID == activityId && static_cast<uint8_t>(row.f_ExchangeID) == exchangeId) found = &row;
    }
    return found;
}

uint32_t BeginOf(uint32_t activityId) {
    const auto row = Config_t_activity::Instance()->GetConfig(activityId);
    const auto begin = row ? DateTime::TryParse(row->f_BeginDate) : std::nullopt;
    return begin ? static_cast<uint32_t>(Utility::ConvertTime::Stamp(*begin)) : 0;
}

/// The count that still holds: a day's count of an earlier day, or a period's of an earlier period, is gone.
ExchangeData Current(const Item_t_activity_limitbuy& row, const ExchangeData* held, uint32_t now, uint32_t begin) {
    if (!held) return {};
    if (row.f_LimitType == kPerDay && ActivityBlocks::DayOf(held->m_nOpenTime) != ActivityBlocks::DayOf(now)) return {};
    if (row.f_LimitType == kPerPeriod && ActivityBlocks::DayOf(held->m_nOpenTime) != ActivityBlocks::DayOf(begin))
        return {};
    return *held;
}

void OnLimitBuyExchange(Session& session, const GameMsg_C2S_OnLimitBuyExchange& request) {
    const ExchangeOutcome outcome = ExchangeOffer(session.GetGame(), session.GetRole(), EActivityType::eLimitbuy,
                                                  request.m_nID, request.m_nCount, kLimitBuyRefusals);
    session.Send<GameMsg_S2C_OnLimitBuyExchangeRes>(outcome.code, request.m_nID, outcome.counts, outcome.reward);
}

const Feature kLimitBuy("limitbuy", [](Handlers& on) { on.Request(OnLimitBuyExchange); });

}  // namespace

ExchangeOutcome ExchangeOffer(Game& game, Role& role, EActivityType type, uint8_t exchangeId, uint32_t count,
                              uint32_t firstRefusal) {
    const auto refuse = [firstRefusal](ExchangeRefusal why) {
        return ExchangeOutcome{firstRefusal + static_cast<uint32_t>(why)};
    };
    const uint32_t activityId = RunningActivityId(game, role, type);
    if (activityId == 0) return refuse(ExchangeRefusal::NotRunning);
    const Item_t_activity_limitbuy* row = OfferRow(activityId, exchangeId);
    const auto sex = static_cast<uint8_t>(role.Section<Profile>().sex);
    if (!row || (row->f_Sex != kBothSexes && (row->f_Sex & 0xFF) != sex)) return refuse(ExchangeRefusal::NoSuchOffer);
    std::optional<ItemInfo> goods = ParseReward(row->f_ItemID);
    std::optional<ItemInfo> price = ParseReward(row->f_MaterialItem);
    if (!goods || !price || price->m_nCount == 0) return refuse(ExchangeRefusal::NoSuchOffer);
    if (count == 0 || count > UINT32_MAX / price->m_nCount || count > UINT32_MAX / std::max(goods->m_nCount, 1u))
        return refuse(ExchangeRefusal::BadCount);

    ExchangeDataMap& kept = ExchangeCountsOf(role, activityId);
    const auto held = kept.find(exchangeId);
    const uint32_t begin = BeginOf(activityId);
    ExchangeData counts = Current(*row, held == kept.end() ? nullptr : &held->second, game.NowSeconds(), begin);
    const bool limited = row->f_LimitType == kPerDay || row->f_LimitType == kPerPeriod;
    if (!limited && held != kept.end()) return refuse(ExchangeRefusal::LimitReached);
    const uint32_t left = row->f_LimitValue - std::min(row->f_LimitValue, counts.m_nExchageCount);
    if (count > left) return refuse(ExchangeRefusal::LimitReached);

    price->m_nCount *= count;
    if (!Take(game, role, {*price})) return refuse(ExchangeRefusal::CannotPay);
    goods->m_nCount *= count;
    std::vector<ItemInfo> given{*goods};
    if (std::optional<ItemInfo> gift = ParseReward(row->f_gift); gift && gift->m_nCount <= UINT32_MAX / count) {
        gift->m_nCount *= count;
        given.push_back(*gift);
    }
    Grant(game, role, given);
    counts.m_nOpenTime = row->f_LimitType == kPerPeriod ? begin : game.NowSeconds();
    counts.m_nExchageCount += count;
    kept[exchangeId] = counts;
    return {0, counts, *goods};
}

}  // namespace Sandbox
