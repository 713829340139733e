// Each role's designer store: how far each pool is from its certain special reward, what it has won of them, and the
// gift packages bought.
#include "sandbox/activity/records/DesignerStore.h"

#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_designerstore.h"
#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "sandbox/activity/records/ActivityBlocks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

struct DesignerStores {
    static constexpr const char* kSection = "designer stores";
    OrderedMap<uint32_t, ActivityDesignerStore> byActivity;
    FIELDS(byActivity)
};

void WriteDesignerStore(Game&, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    list.m_designerStore = DesignerStoreOf(role, row.f_ID);
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eDesignerstore, WriteDesignerStore);

}  // namespace

/// A pool that has not been drawn from is a whole run of draws from its certain special reward.
ActivityDesignerStore& DesignerStoreOf(Role& role, uint32_t activityId) {
    ActivityDesignerStore& store = role.Section<DesignerStores>().byActivity[activityId];
    for (const auto& row : Config_t_activity_designerstore::Instance()->Array()) {
        if (row.f_ActivityID != activityId || row.f_PoolID > UINT8_MAX) continue;
        const auto pool = static_cast<uint8_t>(row.f_PoolID);
        if (!store.m_dicData.contains(pool)) store.m_dicData[pool] = {.m_nCount = row.f_UltimateTimes};
    }
    return store;
}

}  // namespace Sandbox
