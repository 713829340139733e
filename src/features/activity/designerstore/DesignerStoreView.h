/// The open designer store as its tables describe it: its pools and its gift packages, for the store's activity.
#pragma once

#include <cstdint>

#include "engine/base/OrderedMap.h"

namespace Common {

struct Item_t_activity_designerstore;
struct Item_t_activity_designerstore_gift;

class DesignerStoreView {
public:
    static void InitDesignerStoreConfig(uint32_t activityId);
    static void ClearDesignerStoreConfig();
    static uint32_t ActivityID();
    /// Each logs, and yields nothing, before it is built. Both follow the tables' order.
    static const Engine::OrderedMap<uint32_t, const Item_t_activity_designerstore_gift*>* DesignerStoreGiftDic();
    static const Engine::OrderedMap<uint32_t, const Item_t_activity_designerstore*>* Config();
    /// A package of any activity is sold by that recharge.
    static bool ContainsRechargeID(uint32_t rechargeId);
};

}  // namespace Common
