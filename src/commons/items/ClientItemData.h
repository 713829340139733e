/// An item with its row: a stack of the bag, or a stand-alone record of something to show.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/items/GeneData.h"
#include "core/Game.h"
#include "data/Found.h"
#include "types/ItemInfo.h"
#include "types/ItemTypes.h"
#include "types/SexType.h"

namespace Common {
struct Item_t_item;
}

namespace Modules::Network {
struct Item;
struct PetItemData;
}  // namespace Modules::Network

namespace Modules::Client {

using ItemDataPtr = std::shared_ptr<class ClientItemData>;
using ItemDataList = std::vector<ItemDataPtr>;
using ItemsByPart = std::map<ItemCoustum_2rdType, ItemDataPtr>;

/// A record never changes: the bag replaces it when its stack does. To follow a stack, keep its single id.
class ClientItemData {
public:
    /// The stack of an item that has no row is still made, and is of no kind.
    static ItemDataPtr CreateItem(const Network::Item& item);
    static ItemDataPtr CreateItem(const Network::PetItemData& item);
    /// A record that is no stack. An unknown id is logged and gives nothing.
    static ItemDataPtr CreateItem(uint32_t itemId, uint32_t count = 1, int32_t time = 0);

    Found<const Item_t_item> ConfigData() const;
    /// 0 when the record is no stack of the bag.
    int64_t SingleID() const;
    uint32_t ItemID() const;
    uint32_t Count() const;
    /// Server seconds; 0 is never.
    int32_t ExpiredTime() const;
    bool IsEquiped() const;
    uint32_t IncreaseUpdateTime() const;

    bool IsOwn() const;
    bool IsValid() const;
    bool IsForever() const;
    /// The same stack, or the same default piece, whichever records stand for it.
    bool IsSameAs(const ClientItemData& other) const;
    bool IsInClothGroups() const;
    bool ComparedToSex(SexType sex) const;
    uint16_t MaxStackCount() const;
    EItemQuality ItemQuality() const;
    /// The time that is left, in words.
    std::string GetStringOfOverdueTime(bool& overdue) const;

    // Wearables.
    bool IsEquip() const;
    bool IsCloth2rdType_ByType(ItemCoustum_2rdType part) const;
    /// `Hair`, which is 0, for what cannot be worn.
    ItemCoustum_2rdType GetClothPart() const;
    bool IsVehicle() const;
    bool IsDefaultHand() const;
    bool IsFace() const;
    bool IsFashion() const;
    bool IsSuitOfFashion() const;
    bool IsHairOfFashion() const;
    bool IsCoatOfFashion() const;
    bool IsPantsOfFashion() const;
    bool IsShoesOfFashion() const;
    bool IsJewelry() const;
    bool IsHeadwearOfJewelry() const;
    bool IsHandJewelryOfJewelry() const;
    bool IsOtherOfJewelry() const;

    // Consumables.
    bool IsExpandable() const;
    bool IsExpendable2ndType_ByType(ItemExpendable_2ndType kind) const;
    bool IsHideExpandable() const;
    bool IsActionCard() const;
    bool IsGiftOfBagGift() const;
    bool IsFunctionOfBagFunction() const;

    // Pet items.
    bool IsPetItem() const;
    bool IsPetItem2andType_ByType(PetItem_2ndType kind) const;

    // Using and decomposing.
    std::optional<GeneData> GetGeneData() const;
    EGeneID GetGeneId() const;
    bool IsGeneItemByGeneId(EGeneID geneId) const;
    bool CanUse() const;
    bool CanResolve() const;
    /// What one piece yields; empty when it cannot be decomposed.
    std::vector<ItemInfo> ResolveReward() const;

private:
    int64_t m_nSingleID = 0;
    uint32_t m_nItemID = 0;
    uint32_t m_nCount = 1;
    int32_t m_nExpiredTime = 0;
    bool m_bEquiped = false;
    uint32_t m_nIncreaseUpdateTime = 0;
    Found<const Item_t_item> m_ConfigData;
    FIELDS(m_nSingleID, m_nItemID, m_nCount, m_nExpiredTime, m_bEquiped, m_nIncreaseUpdateTime)
};

}  // namespace Modules::Client
