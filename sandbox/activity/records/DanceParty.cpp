// Each role's dancers' party: today's dropping dances, the wish steps taken, and the pool's stock, which starts at
// each draw row's own stock.
#include <algorithm>

#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_danceparty_draw.h"
#include "features/activity/records/DanceParty.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

struct PartyState {
    ActivityDanceParty record;
    /// The day that `record.m_nDanceCount` counts.
    int64_t day = 0;
    bool stocked = false;
    FIELDS(record, day, stocked)
};

struct DanceParties {
    static constexpr const char* kSection = "dance parties";
    OrderedMap<uint32_t, PartyState> byActivity;
    FIELDS(byActivity)
};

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
    PartyState& state = role.Section<DanceParties>().byActivity[row.f_ID];
    if (!state.stocked) {
        state.record.m_vecStockCount = FullStock(row.f_ID);
        state.stocked = true;
    }
    const int64_t today = ActivityBlocks::DayOf(game.NowSeconds());
    if (state.day != today) {
        state.day = today;
        state.record.m_nDanceCount = 0;
    }
    list.m_danceParty = state.record;
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eDancerParty, WriteDanceParty);

}  // namespace
}  // namespace Sandbox
