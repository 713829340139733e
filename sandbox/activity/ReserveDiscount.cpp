// The reserve discount's reservations, counted over every role, its purchase at the step of price that the count has
// reached, and the count pushed to each player after the list of open activities and at every new reservation.
#include "sandbox/activity/ReserveDiscount.h"

#include <limits>

#include "core/DateTime.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_reservediscount.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/ActivityBlocks.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

// The values go to the client as the result code of a purchase, or back to the caller of
// ReservationRefusal; 0 is kept for success.
enum Refusal : uint32_t {
    kNotRunning = 674001,
    kNotReserved = 674002,
    kAlreadyBought = 674003,
    kCannotPay = 674004,
    kNotOnSale = 674005,
    kNotReserving = 674006,
    kAlreadyReserved = 674007,
};

// The role's saved records, keyed by activity id. In a record a RechargeID of 0 means not reserved
// and a BuyTime of 0 means not bought, so an empty record says the same as a missing one.
struct ReserveDiscounts {
    static constexpr const char* kSection = "reserve discounts";
    OrderedMap<uint32_t, ActivityReserveDiscount> byActivity;
    FIELDS(byActivity)
};

/// The row of the reserve discount that runs for the role now; null when none does.
const Item_t_activity_reservediscount* RunningRow(Game& game, Role& role) {
    const uint32_t id = RunningActivityId(game, role, EActivityType::eReservationDiscount);
    if (id == 0) return nullptr;
    const Item_t_activity_reservediscount* found = nullptr;
    for (const auto& row : Config_t_activity_reservediscount::Instance()->Array()) {
        if (row.f_ActivityID == id) found = &row;
    }
    return found;
}

// A text that is not a date gives 0. As an end time that lies in the past and closes the window;
// as a start time it sets no lower bound.
int64_t SecondsOf(const std::string& text) {
    const auto time = DateTime::TryParse(text);
    return time ? Utility::ConvertTime::Stamp(*time) : 0;
}

// The end second itself is outside: with an end of 1000, 999 still reserves and 1000 does not.
bool IsReserving(const Item_t_activity_reservediscount& row, int64_t now) {
    return SecondsOf(row.f_ReserveEndTime) - now >= 1;
}

// Both bounds are outside the window: with a start of 1000 and an end of 2000, the sale runs from
// 1001 to 1999.
bool IsOnSale(const Item_t_activity_reservediscount& row, int64_t now) {
    return SecondsOf(row.f_BuyEndTime) - now >= 1 && now > SecondsOf(row.f_BuyStartTime);
}

/// Every role that has reserved counts once.
uint32_t Reservations(Game& game, uint32_t activityId) {
    uint32_t count = 0;
    for (Role& role : game.GetStore().Roles()) {
        const auto& records = role.Section<ReserveDiscounts>().byActivity;
        // Empty records exist too, since WriteReserveDiscount and OnBuy create them, so having a
        // record is not enough to count.
        if (records.contains(activityId) && records.at(activityId).RechargeID != 0) ++count;
    }
    return count;
}

/// The price of the step that the reservations have reached; the full price before the first.
ItemInfo PriceNow(const Item_t_activity_reservediscount& row, uint32_t reservations) {
    std::vector<uint32_t> steps;
    for (const std::string_view piece : SplitNonEmpty(row.f_PrcessNum, '|'))
        steps.push_back(ParseOrZero<uint32_t>(piece));
    const std::vector<ItemInfo> prices = ParseRewards(row.f_ProcessPrice);
    for (size_t i = 0; i < steps.size(); ++i) {
        // A step holds until the next one begins, and the last has no upper end. With steps 10|50,
        // 9 reservations pay the original price, 10 to 49 the first step price and 50 or more the
        // second. This relies on the steps rising; a step without a price of its own falls back to
        // the original price.
        const uint32_t next = i + 1 < steps.size() ? steps[i + 1] : std::numeric_limits<uint32_t>::max();
        if (reservations >= steps[i] && reservations < next && i < prices.size()) return prices[i];
    }
    return ParseReward(row.f_OriginalPrice).value_or(ItemInfo{});
}

void SendProgress(Session& session) {
    Game& game = session.GetGame();
    const Item_t_activity_reservediscount* row = RunningRow(game, session.GetRole());
    if (!row) return;
    session.Send<GameMsg_S2C_ReserveDiscount_SyncProcessNum>(Reservations(game, row->f_ActivityID));
}

// Every check that can refuse comes before Take, and the goods are granted only once the price is
// taken, so a refusal costs the role nothing. The price is worked out from the count at this
// moment, not from the last count pushed to the client.
void OnBuy(Session& session, const GameMsg_C2S_ReserveDiscount_Buy&) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](uint32_t code) { session.Send<GameMsg_S2C_ReserveDiscount_BuyRes>(code); };
    const Item_t_activity_reservediscount* row = RunningRow(game, role);
    if (!row) return refuse(kNotRunning);
    if (!IsOnSale(*row, game.NowSeconds())) return refuse(kNotOnSale);
    ActivityReserveDiscount& record = role.Section<ReserveDiscounts>().byActivity[row->f_ActivityID];
    if (record.RechargeID == 0) return refuse(kNotReserved);
    if (record.BuyTime != 0) return refuse(kAlreadyBought);
    if (!Take(game, role, {PriceNow(*row, Reservations(game, row->f_ActivityID))})) return refuse(kCannotPay);
    GrantBySex(game, role, row->f_MaleItems, row->f_FemaleItems);
    // The time doubles as the mark that the role has bought, which the check above reads to allow
    // one purchase per activity.
    record.BuyTime = game.NowSeconds();
    role.MarkChanged();
    session.Send<GameMsg_S2C_ReserveDiscount_BuyRes>(0u);
}

// The index operator adds an empty record for a role that has none; ReserveDiscountOf reads
// without adding one.
void WriteReserveDiscount(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    list.m_reserveDiscount = role.Section<ReserveDiscounts>().byActivity[row.f_ID];
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eReservationDiscount, WriteReserveDiscount);

const Feature kReserveDiscount("reserve discount", [](Handlers& on) {
    // The count comes after the list of open activities, which sets the activity up.
    on.Enter(SendProgress, Turn::Last);
    on.Request(OnBuy);
});

}  // namespace

ActivityReserveDiscount ReserveDiscountOf(Role& role, uint32_t activityId) {
    const auto& records = role.Section<ReserveDiscounts>().byActivity;
    return records.contains(activityId) ? records.at(activityId) : ActivityReserveDiscount{};
}

uint32_t ReservationRefusal(Game& game, Role& role, uint32_t productId, uint32_t unpaid) {
    bool reserves = false;
    // Looks through all rows, not just the running one, so a reservation product whose activity is
    // closed is refused as not running. A product that no row names gets 0 and is none of this
    // activity's business.
    for (const auto& row : Config_t_activity_reservediscount::Instance()->Array())
        reserves |= row.f_RechargeID == productId;
    if (!reserves) return 0;
    const Item_t_activity_reservediscount* row = RunningRow(game, role);
    if (!row || row->f_RechargeID != productId) return kNotRunning;
    if (!IsReserving(*row, game.NowSeconds())) return kNotReserving;
    // An open order counts like a reservation, so a role cannot start a second payment while the
    // first is pending.
    if (ReserveDiscountOf(role, row->f_ActivityID).RechargeID != 0 || unpaid != 0) return kAlreadyReserved;
    return 0;
}

// Asks only that the activity runs and the product is its own, not whether reserving is still
// open, so an order paid after the reserve end is still booked while the activity runs.
void DeliverReservation(Game& game, Role& role, uint32_t productId) {
    const Item_t_activity_reservediscount* row = RunningRow(game, role);
    if (!row || row->f_RechargeID != productId) return;
    role.Section<ReserveDiscounts>().byActivity[row->f_ActivityID].RechargeID = productId;
    role.MarkChanged();
    // The count is shared by all roles, so a new reservation can move the price for everyone.
    // SendProgress looks up the row again for each player and sends nothing to one for whom the
    // activity does not run.
    for (const Engine::Handle<Session>& player : game.Players()) {
        if (player->HasRole()) SendProgress(*player);
    }
}

}  // namespace Sandbox
