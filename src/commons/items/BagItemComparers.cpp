/*
 * Sorts a list of bag items in place. `BagItemOrder::Sort` does the work for every order and asks
 * the derived class only for a number, through `KeyOf`. It sorts by that key first and then moves
 * the worn stacks to the front, which works because both passes are stable.
 */
#include "commons/items/BagItemComparers.h"

#include "commons/items/ClientClothGroups.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_item.h"

namespace Modules::Client {

BagItemOrder::BagItemOrder(eBagItem2ndSortType direction, uint8_t outfit) : type(direction), groupsId(outfit) {
    PATCHABLE_CONSTRUCTOR(BagItemOrder, direction, outfit);
}

void BagItemOrder::Sort(ItemDataList& list) const {
    PATCHABLE(BagItemOrder::Sort, list);
    const auto key = [this](const ItemDataPtr& item) { return KeyOf(*item); };
    if (type == eBagItem2ndSortType::LowToHigh) {
        std::ranges::stable_sort(list, std::less{}, key);
    } else {
        // Sorts with `greater` rather than reversing an ascending result, which would also turn
        // round the items with equal keys.
        std::ranges::stable_sort(list, std::greater{}, key);
    }
    if (!isHaveEquiped) return;

    std::vector<int64_t> worn;
    for (const ItemDataPtr& cloth : Clients().CClothGroups().GetCurrentEquipedCloth(groupsId)) {
        worn.push_back(cloth->SingleID());
    }
    const auto isWorn = [&](const ItemDataPtr& item) { return std::ranges::count(worn, item->SingleID()) != 0; };
    // Runs after the sort and keeps the key order inside both halves. Ascending keys 3, 4, 5 with
    // the 5 worn become 5, 3, 4.
    std::ranges::stable_partition(list, isWorn);
}

BagItemComparer::BagItemComparer(eBagItem2ndSortType direction, uint8_t outfit) : BagItemOrder(direction, outfit) {
    PATCHABLE_CONSTRUCTOR(BagItemComparer, direction, outfit);
}

uint32_t BagItemComparer::KeyOf(const ClientItemData& item) const {
    PATCHABLE(BagItemComparer::KeyOf, item);
    const auto row = item.ConfigData();
    // An item without a table row counts as 0, so it comes first from low to high and last the
    // other way.
    return row ? row->f_FirstOrder : 0;
}

BagItemComparerByGetTime::BagItemComparerByGetTime(eBagItem2ndSortType direction, uint8_t outfit, bool wornFirst)
    : BagItemOrder(direction, outfit) {
    PATCHABLE_CONSTRUCTOR(BagItemComparerByGetTime, direction, outfit, wornFirst);
    // Assigned in the body, because a constructor cannot initialize a base class's field in its
    // own list.
    isHaveEquiped = wornFirst;
}

uint32_t BagItemComparerByGetTime::KeyOf(const ClientItemData& item) const {
    PATCHABLE(BagItemComparerByGetTime::KeyOf, item);
    return item.IncreaseUpdateTime();
}

BagItemComparerByQuality::BagItemComparerByQuality(eBagItem2ndSortType direction, uint8_t outfit)
    : BagItemOrder(direction, outfit) {
    PATCHABLE_CONSTRUCTOR(BagItemComparerByQuality, direction, outfit);
}

uint32_t BagItemComparerByQuality::KeyOf(const ClientItemData& item) const {
    PATCHABLE(BagItemComparerByQuality::KeyOf, item);
    return static_cast<uint32_t>(item.ItemQuality());
}

}  // namespace Modules::Client
