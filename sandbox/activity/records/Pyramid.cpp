// Each role's pyramid: its draws, the slots won and the gifts bought.
#include "sandbox/activity/records/Pyramid.h"

#include "data/tables/Config_t_activity.h"
#include "features/activity/pyramid/PyramidMessages.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

struct Pyramids {
    static constexpr const char* kSection = "pyramids";
    OrderedMap<uint32_t, PyramidState> byActivity;
    FIELDS(byActivity)
};

// The role's state is kept in its own type, not as the message's record, so a new field reaches
// the client only if it is copied here.
void WritePyramid(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    const PyramidState& state = PyramidOf(role, row.f_ID);
    auto& record = list.m_pyramid;
    record.m_nDrawCount = state.draws;
    // One bit stands for each slot: a value of 5 means that slots 0 and 2 are won.
    record.m_bitReward = state.won;
    record.m_mapRechargeCount = state.bought;
    // Called last, when the record already holds this role's values.
    record.SetLeftReceivedPos();
}

const bool kBlock = ActivityBlocks::Add(EActivityType::ePyramid, WritePyramid);

}  // namespace

PyramidState& PyramidOf(Role& role, uint32_t activityId) {
    return role.Section<Pyramids>().byActivity[activityId];
}

}  // namespace Sandbox
