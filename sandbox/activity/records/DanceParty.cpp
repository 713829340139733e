// Each role's dancers' party: today's dropping dances, the wish steps taken, the pool's stock, which starts at each draw
// row's own stock, and the wish well's progress.
#include "sandbox/activity/records/DanceParty.h"

#include <algorithm>

#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_danceparty_draw.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

struct DanceParties {
    static constexpr const char* kSection = "dance parties";
    OrderedMap<uint32_t, DancePartyState> byActivity;
    FIELDS(byActivity)
};

// The stock is indexed by the row's id, and ids without a row hold 0: rows 1 and 3 with stocks of
// 5 and 300 give 0, 5, 0, 255. The vector only grows, so the rows may come in any order.
std::vector<uint8_t> FullStock(uint32_t activityId) {
    std::vector<uint8_t> stock;
    for (const auto& row : Config_t_activity_danceparty_draw::Instance()->Array()) {
        if (row.f_ActivityID != activityId || row.f_Id > UINT8_MAX) continue;
        if (stock.size() <= row.f_Id) stock.resize(row.f_Id + 1, 0);
        stock[row.f_Id] = static_cast<uint8_t>(std::min<uint32_t>(row.f_StockCount, UINT8_MAX));
    }
    return stock;
}

void WriteDanceParty(Game& game, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    list.m_danceParty = DancePartyOf(game, role, row.f_ID).record;
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eDancerParty, WriteDanceParty);

}  // namespace

DancePartyState& DancePartyOf(Game& game, Role& role, uint32_t activityId) {
    DancePartyState& state = role.Section<DanceParties>().byActivity[activityId];
    // A flag marks the stocking, not the state of the vector, so a pool that has been drawn down
    // is not filled up again.
    if (!state.stocked) {
        state.record.m_vecStockCount = FullStock(activityId);
        state.stocked = true;
    }
    const int64_t today = ActivityBlocks::DayOf(game.NowSeconds());
    // No timer resets the count; the first access on a new day does. Callers must therefore reach
    // the state through this function, as the writer above does, to see today's count.
    if (state.day != today) {
        state.day = today;
        state.record.m_nDanceCount = 0;
    }
    return state;
}

}  // namespace Sandbox
