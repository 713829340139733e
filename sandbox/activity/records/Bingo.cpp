// Each role's bingo board: the cells lit, the lines taken and the gifts sent.
#include "sandbox/activity/records/Bingo.h"

#include "data/tables/Config_t_activity.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

struct BingoBoards {
    static constexpr const char* kSection = "bingo";
    OrderedMap<uint32_t, ActivityBingo> byActivity;
    FIELDS(byActivity)
};

void WriteBingo(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    list.m_bingo = BingoOf(role, row.f_ID);
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eBingo, WriteBingo);

}  // namespace

ActivityBingo& BingoOf(Role& role, uint32_t activityId) {
    return role.Section<BingoBoards>().byActivity[activityId];
}

}  // namespace Sandbox
