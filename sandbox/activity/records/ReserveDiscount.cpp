// Each role's reservation and purchase of the reserve discount.
#include "features/activity/records/ReserveDiscount.h"
#include "data/tables/Config_t_activity.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

struct ReserveDiscounts {
    static constexpr const char* kSection = "reserve discounts";
    OrderedMap<uint32_t, ActivityReserveDiscount> byActivity;
    FIELDS(byActivity)
};

// The section stores the message's own record, so it is copied whole and a field added to that
// record needs no change here.
void WriteReserveDiscount(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    list.m_reserveDiscount = role.Section<ReserveDiscounts>().byActivity[row.f_ID];
}

// Nothing reads this constant; it exists so that its initialiser registers the writer.
const bool kBlock = ActivityBlocks::Add(EActivityType::eReservationDiscount, WriteReserveDiscount);

}  // namespace
}  // namespace Sandbox
