/*
 * Builds lists of items out of m_dicAllItems, or out of m_dicItemExpired for the expired ones. A
 * query hands a predicate to Select, which keeps the matching shared records; tabs add a validity
 * check through SelectTab, and pet lists a sort through SelectPetItems. The result replaces
 * whatever the caller's list held. The bag is only read here, so reordering or shortening a result
 * leaves it as it was.
 */
#include "commons/items/BagItemComparers.h"
#include "commons/items/ClientItem.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_item.h"

namespace Modules::Client {
namespace {

using Stacks = std::map<int64_t, ItemDataPtr>;

// std::invoke lets isWanted be a lambda or a pointer to a member function such as
// &ClientItemData::CanResolve. The map is walked by ascending single id, so the result has that
// order until something sorts it.
ItemDataList Select(const Stacks& stacks, const auto& isWanted) {
    ItemDataList selected;
    for (const auto& [singleId, stack] : stacks) {
        if (std::invoke(isWanted, *stack)) selected.push_back(stack);
    }
    return selected;
}

// isWanted must turn down stacks without a row, since the sort reads f_FirstOrder through
// ConfigData() unchecked. The sort is stable: ids 10, 11, 12 with orders 2, 1, 2 come out as 11,
// 10, 12.
ItemDataList SelectPetItems(const Stacks& stacks, const auto& isWanted) {
    ItemDataList selected = Select(stacks, isWanted);
    std::ranges::stable_sort(selected, {}, [](const ItemDataPtr& item) { return item->ConfigData()->f_FirstOrder; });
    return selected;
}

bool Passes(const ClientItemData& item, ItemBagFilter_Fashion filter) {
    switch (filter) {
        case ItemBagFilter_Fashion::All: return item.IsFashion();
        case ItemBagFilter_Fashion::Suit: return item.IsSuitOfFashion();
        case ItemBagFilter_Fashion::Hair: return item.IsHairOfFashion();
        case ItemBagFilter_Fashion::Coat: return item.IsCoatOfFashion();
        case ItemBagFilter_Fashion::Pants: return item.IsPantsOfFashion();
        case ItemBagFilter_Fashion::Shoes: return item.IsShoesOfFashion();
        default: return false;
    }
}

bool Passes(const ClientItemData& item, ItemBagFilter_Jewelry filter) {
    switch (filter) {
        case ItemBagFilter_Jewelry::All: return item.IsJewelry();
        case ItemBagFilter_Jewelry::Headwear: return item.IsHeadwearOfJewelry();
        case ItemBagFilter_Jewelry::HandJewelry: return item.IsHandJewelryOfJewelry();
        case ItemBagFilter_Jewelry::Other: return item.IsOtherOfJewelry();
        default: return false;
    }
}

bool Passes(const ClientItemData& item, ItemBagFilter_Function filter) {
    switch (filter) {
        case ItemBagFilter_Function::All:
            // Gifts are left out because GetFilteredBagGift lists them.
            return item.IsExpandable() && !item.IsHideExpandable() && !item.IsGiftOfBagGift();
        case ItemBagFilter_Function::Function: return item.IsFunctionOfBagFunction();
        default: return false;
    }
}

// The type of filter picks the Passes overload, so a new kind of tab needs its own enum and
// overload. A value the overload does not know gives an empty list.
ItemDataList SelectTab(const Stacks& stacks, auto filter) {
    return Select(stacks, [filter](const ClientItemData& item) { return item.IsValid() && Passes(item, filter); });
}

/// Faces and bare hands are items too, but no player thinks of them as such.
bool IsPartOfTheBody(const ClientItemData& item) {
    return item.IsFace() || item.IsDefaultHand();
}

}  // namespace

void ClientItem::GetFilteredBagOfFashion(ItemDataList& list, ItemBagFilter_Fashion filter) const {
    PATCHABLE(ClientItem::GetFilteredBagOfFashion, list, filter);
    list = SelectTab(m_dicAllItems, filter);
}

void ClientItem::GetFilteredBagOfJewelry(ItemDataList& list, ItemBagFilter_Jewelry filter) const {
    PATCHABLE(ClientItem::GetFilteredBagOfJewelry, list, filter);
    list = SelectTab(m_dicAllItems, filter);
}

void ClientItem::GetFilteredBagOfFunction(ItemDataList& list, ItemBagFilter_Function filter) const {
    PATCHABLE(ClientItem::GetFilteredBagOfFunction, list, filter);
    list = SelectTab(m_dicAllItems, filter);
}

void ClientItem::GetFilteredBagGift(ItemDataList& list) const {
    PATCHABLE(ClientItem::GetFilteredBagGift, list);
    list = Select(m_dicAllItems, [](const ClientItemData& item) { return item.IsValid() && item.IsGiftOfBagGift(); });
}

void ClientItem::GetFilteredBagLately(ItemDataList& list) const {
    PATCHABLE(ClientItem::GetFilteredBagLately, list);
    list = Select(m_dicAllItems, [](const ClientItemData& item) {
        return item.IsValid() && !IsPartOfTheBody(item) && !item.IsHideExpandable() && !item.IsPetItem();
    });
    // The sort has to precede the cut: Select returns ascending single ids, so cutting first would
    // keep the lowest ids instead of the front of the sorted list. With a limit of 3, 5 stacks
    // become 3 and 2 stay 2.
    BagItemComparerByGetTime(eBagItem2ndSortType::HighToLow, kCurrentClothGroup, /*wornFirst=*/false).Sort(list);
    if (list.size() > m_BagLatelyGetMaxCount) list.resize(m_BagLatelyGetMaxCount);
}

void ClientItem::GetFilteredBagExpire(ItemDataList& list) const {
    PATCHABLE(ClientItem::GetFilteredBagExpire, list);
    // An expiry of 0 would mean never, so 1 is the earliest second that still counts as a time.
    constexpr int32_t kLongAgo = 1;
    list.clear();
    for (const auto& [itemId, value] : m_dicItemExpired) {
        // Only the id is taken from m_dicItemExpired. The record is no stack and has single id 0;
        // an unknown id gives null and is skipped.
        const ItemDataPtr item = ClientItemData::CreateItem(itemId, 1, kLongAgo);
        if (item && !IsPartOfTheBody(*item)) list.push_back(item);
    }
}

void ClientItem::FindBagItemsByName(ItemDataList& list, const std::string& text) const {
    PATCHABLE(ClientItem::FindBagItemsByName, list, text);
    // A case-sensitive substring search, in which an empty text matches each name. Validity is not
    // checked, unlike in the tabs.
    list = Select(m_dicAllItems, [&](const ClientItemData& item) {
        const auto row = item.ConfigData();
        return row && !item.IsPetItem() && row->f_Name().find(text) != std::string::npos;
    });
}

ItemDataList ClientItem::GetCanResolveItemList() const {
    PATCHABLE(ClientItem::GetCanResolveItemList);
    return Select(m_dicAllItems, &ClientItemData::CanResolve);
}

void ClientItem::GetAllPetBagItem(ItemDataList& list) const {
    PATCHABLE(ClientItem::GetAllPetBagItem, list);
    list = SelectPetItems(m_dicAllItems, &ClientItemData::IsPetItem);
}

void ClientItem::GetAllPetBagItem_ByEgg(ItemDataList& list) const {
    PATCHABLE(ClientItem::GetAllPetBagItem_ByEgg, list);
    list = SelectPetItems(
        m_dicAllItems, [](const ClientItemData& item) { return item.IsPetItem2andType_ByType(PetItem_2ndType::Egg); });
}

void ClientItem::GetAllPetBagItem_ByMaterial(ItemDataList& list) const {
    PATCHABLE(ClientItem::GetAllPetBagItem_ByMaterial, list);
    list = SelectPetItems(m_dicAllItems, [](const ClientItemData& item) {
        return item.IsPetItem2andType_ByType(PetItem_2ndType::Material);
    });
}

// Reorders the caller's list in place, whichever query filled it. A key outside the three cases
// leaves the order alone.
void ClientItem::SortItemsByType(ItemDataList& list, eBagItem1ndSortType key, eBagItem2ndSortType direction,
                                 uint8_t groupsId) const {
    PATCHABLE(ClientItem::SortItemsByType, list, key, direction, groupsId);
    switch (key) {
        case eBagItem1ndSortType::DefaultSort: return BagItemComparer(direction, groupsId).Sort(list);
        case eBagItem1ndSortType::GetTimeSort:
            return BagItemComparerByGetTime(direction, groupsId, /*wornFirst=*/true).Sort(list);
        case eBagItem1ndSortType::QualitySort: return BagItemComparerByQuality(direction, groupsId).Sort(list);
    }
}

}  // namespace Modules::Client
