// The celebration's shop and points mall: an offer is exchanged for its price, within its limit of the day (limit type
// 1) or of the period (2); an offer of another limit type is sold out once exchanged at all. The price goes first, then
// the goods and the offer's gift arrive in the bag, then the reply with the offer's new count.
#include <algorithm>

#include "core/DateTime.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "features/activity/records/LimitBuy.h"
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

enum Refusal : uint32_t {
    kNotRunning = 674601,
    kNoSuchOffer,
    kBadCount,
    kSoldOut,
    kCannotPay,
};

constexpr uint32_t kPerDay = 1;
constexpr uint32_t kPerPeriod = 2;
constexpr uint16_t kBothSexes = 2;

struct Outcome {
    uint32_t code = 0;
    ExchangeData data;
    ItemInfo reward;
};

const Item_t_activity_limitbuy* OfferRow(uint32_t activityId, uint8_t exchangeId) {
    const Item_t_activity_limitbuy* found = nullptr;
    for (const auto& row : Config_t_activity_limitbuy::Instance()->Array()) {
        // Of two rows of one offer, the later one holds, as it does in the client.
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
ExchangeData Current(Game& game, const Item_t_activity_limitbuy& row, uint32_t activityId, const ExchangeData* held) {
    if (!held) return {};
    if (row.f_LimitType == kPerDay &&
        ActivityBlocks::DayOf(held->m_nOpenTime) != ActivityBlocks::DayOf(game.NowSeconds()))
        return {};
    if (row.f_LimitType == kPerPeriod && held->m_nOpenTime != BeginOf(activityId)) return {};
    return *held;
}

Outcome Exchange(Game& game, Role& role, EActivityType type, uint8_t exchangeId, uint32_t units) {
    const uint32_t activityId = RunningActivityId(game, role, type);
    if (activityId == 0) return {kNotRunning};
    const Item_t_activity_limitbuy* row = OfferRow(activityId, exchangeId);
    const auto sex = static_cast<uint16_t>(role.Section<Profile>().sex);
    if (!row || (row->f_Sex != kBothSexes && (row->f_Sex & 0xff) != sex)) return {kNoSuchOffer};
    std::optional<ItemInfo> goods = ParseReward(row->f_ItemID);
    std::optional<ItemInfo> price = ParseReward(row->f_MaterialItem);
    if (!goods || !price || price->m_nCount == 0) return {kNoSuchOffer};
    if (units == 0 || units > UINT32_MAX / price->m_nCount || units > UINT32_MAX / std::max(goods->m_nCount, 1u))
        return {kBadCount};

    ExchangeDataMap& counts = ExchangeCountsOf(role, activityId);
    const auto held = counts.find(exchangeId);
    ExchangeData data = Current(game, *row, activityId, held == counts.end() ? nullptr : &held->second);
    const bool limited = row->f_LimitType == kPerDay || row->f_LimitType == kPerPeriod;
    if (!limited && held != counts.end()) return {kSoldOut};
    const uint32_t left = row->f_LimitValue - std::min(row->f_LimitValue, data.m_nExchageCount);
    if (limited && units > left) return {kSoldOut};
    if (!limited && units > row->f_LimitValue) return {kSoldOut};

    price->m_nCount *= units;
    if (!Take(game, role, {*price})) return {kCannotPay};
    goods->m_nCount *= units;
    std::vector<ItemInfo> given{*goods};
    if (std::optional<ItemInfo> gift = ParseReward(row->f_gift); gift && gift->m_nCount <= UINT32_MAX / units) {
        gift->m_nCount *= units;
        given.push_back(*gift);
    }
    Grant(game, role, given);
    data.m_nOpenTime = row->f_LimitType == kPerPeriod ? BeginOf(activityId) : game.NowSeconds();
    data.m_nExchageCount += units;
    counts[exchangeId] = data;
    return {0, data, *goods};
}

void OnCelebrationExchange(Session& session, const GameMsg_C2S_OnACelebrationExchange& request) {
    const Outcome outcome = Exchange(session.GetGame(), session.GetRole(), EActivityType::eCelebrationExchange,
                                     request.m_ID, request.m_nCount);
    session.Send<GameMsg_S2C_OnACelebrationExchangeRes>(outcome.code, request.m_ID, outcome.data, outcome.reward);
}

void OnIntegralMallExchange(Session& session, const GameMsg_C2S_OnAIntegralMallExchange& request) {
    const Outcome outcome = Exchange(session.GetGame(), session.GetRole(), EActivityType::eCelebrationMallExchange,
                                     request.m_ID, request.m_nCount);
    session.Send<GameMsg_S2C_OnAIntegralMallExchangeRes>(outcome.code, request.m_ID, outcome.data, outcome.reward);
}

const Feature kCelebration("celebration", [](Handlers& on) {
    on.Request(OnCelebrationExchange);
    on.Request(OnIntegralMallExchange);
});

}  // namespace
}  // namespace Sandbox
