/*
 * Holds one set of lookups over the store's tables, limited to the rows of one activity.
 * InitDesignerStoreConfig fills the gift and pool maps, their accessors give null until then, and
 * ClearDesignerStoreConfig returns them to that state.
 */
#include "features/activity/designerstore/DesignerStoreView.h"

#include <algorithm>
#include <optional>

#include "data/tables/Config_t_activity_designerstore.h"
#include "data/tables/Config_t_activity_designerstore_gift.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace Common {
namespace {

// An empty optional means not built; an empty map means built with no rows for the activity. The
// maps point at rows inside the tables, so they must not outlive those rows.
struct View {
    uint32_t ActivityID = 0;
    std::optional<Engine::OrderedMap<uint32_t, const Item_t_activity_designerstore_gift*>> mDesignerStoreGiftDic;
    std::optional<Engine::OrderedMap<uint32_t, const Item_t_activity_designerstore*>> mConfig;
};

View& TheView() {
    return Engine::Service<View>();
}

constexpr const char* kNotBuilt = "设计师商店未初始化";

}  // namespace

void DesignerStoreView::InitDesignerStoreConfig(uint32_t activityId) {
    View& view = TheView();
    view.ActivityID = activityId;
    // Starts from a fresh map, so rows of an earlier activity do not linger. A repeated recharge
    // id keeps its later row.
    view.mDesignerStoreGiftDic.emplace();
    for (const auto& row : Config_t_activity_designerstore_gift::Instance()->Array()) {
        if (row.f_ActivityID == activityId) view.mDesignerStoreGiftDic->insert_or_assign(row.f_RechargeID, &row);
    }
    view.mConfig.emplace();
    for (const auto& row : Config_t_activity_designerstore::Instance()->Array()) {
        if (row.f_ActivityID != activityId) continue;
        // Pool ids become uint8_t further on, where 256 would turn into 0 and pass for another
        // pool.
        if (row.f_PoolID > UINT8_MAX) {
            Engine::Log::Warning("designer store {}: pool {} does not fit its 8-bit id", activityId, row.f_PoolID);
            continue;
        }
        view.mConfig->insert_or_assign(row.f_PoolID, &row);
    }
}

void DesignerStoreView::ClearDesignerStoreConfig() {
    // ActivityID is left as last set.
    TheView().mDesignerStoreGiftDic.reset();
    TheView().mConfig.reset();
}

uint32_t DesignerStoreView::ActivityID() {
    return TheView().ActivityID;
}

const Engine::OrderedMap<uint32_t, const Item_t_activity_designerstore_gift*>*
DesignerStoreView::DesignerStoreGiftDic() {
    const View& view = TheView();
    if (!view.mDesignerStoreGiftDic) Engine::Log::Info("{}", kNotBuilt);
    return view.mDesignerStoreGiftDic ? &*view.mDesignerStoreGiftDic : nullptr;
}

const Engine::OrderedMap<uint32_t, const Item_t_activity_designerstore*>* DesignerStoreView::Config() {
    const View& view = TheView();
    if (!view.mConfig) Engine::Log::Info("{}", kNotBuilt);
    return view.mConfig ? &*view.mConfig : nullptr;
}

bool DesignerStoreView::ContainsRechargeID(uint32_t rechargeId) {
    // Reads the whole table, so it works before the maps are built.
    return std::ranges::any_of(Config_t_activity_designerstore_gift::Instance()->Array(),
                               [&](const auto& row) { return row.f_RechargeID == rechargeId; });
}

}  // namespace Common
