/// What a window's preview model is trying on, apart from the saved outfits. The window dresses its model from it.
#pragma once

#include <set>

#include "commons/items/ClientItemData.h"
#include "commons/items/ClothGroupInfo.h"
#include "engine/reflect/Enum.h"

namespace Modules::Client {

NAMED_ENUM(TryOnResult, int32_t, Unchanged, PutOn, TakenOff);

class FittingClothsLogic {
public:
    virtual ~FittingClothsLogic() = default;

    /// Starts a fitting from a saved outfit.
    void InitData(uint8_t clothGroupId);
    void CleanData();

    /// Takes the item off when it is worn already. Whatever clashes with it goes, and default pieces fill the gaps.
    TryOnResult TryOnCloth(const ItemDataPtr& tryOnItem);
    /// A default piece stays on.
    TryOnResult TryOffCloth(const ItemDataPtr& item);
    void PutOnDefaultCloth(ItemCoustum_2rdType part);
    /// Takes off the parts that a suit covers.
    void RemoveSuitData(ItemCoustum_2rdType part);
    /// Goes back to the outfit that the fitting started from.
    void RefreshOriginCloth();

    bool IsTryOn(const ItemDataPtr& item) const;
    bool HasClothInOrigin(ItemCoustum_2rdType part) const;
    bool IsChangeByEquiped() const;
    bool IsHaveOverdue() const;
    /// The fitting as `ClientClothGroups::UpdateClothGroup` takes it.
    ClothMap GetConvertClothGroupInfo() const;

    /// What the model wears now.
    ItemsByPart m_CurClothes;
    ItemsByPart m_OriginCloth;
    ItemsByPart m_DefaultCloth;
    /// The parts that the last try-on put back to their default pieces.
    std::set<ItemCoustum_2rdType> m_TryoffCloth;
    FIELDS(m_CurClothes, m_OriginCloth, m_DefaultCloth)

protected:
    // Where a fitting starts from.
    virtual ItemDataList GetCurrentEquipedCloth(uint8_t clothGroupId) const;
    virtual ItemsByPart GetDefaultCloths() const;

private:
    void MakeRoomFor(ItemCoustum_2rdType part);
};

}  // namespace Modules::Client
