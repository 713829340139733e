/*
 * Keeps a working copy of an outfit, by part, for a preview, and applies the suit rules as pieces
 * go on and off. InitData loads the three maps that the rest relies on: the current clothes, the
 * starting outfit that they are compared with and reset to, and the default pieces that fill bared
 * parts. Trying on clears clashing pieces through MakeRoomFor, and both directions fill gaps
 * through PutOnDefaultCloth. The saved outfits are not written here; GetConvertClothGroupInfo only
 * builds the map for a save.
 */
#include "commons/items/FittingClothsLogic.h"

#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/SuitRules.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules::Client {
namespace {

// A part outside this list stays bare when its piece goes, even if the default outfit has a piece
// for it.
bool FallsBackToDefault(ItemCoustum_2rdType part) {
    using enum ItemCoustum_2rdType;
    constexpr std::array kParts{Hair, Coat, Pants, Shoes, Gloves, Skin, Face};
    return std::ranges::count(kParts, part) != 0;
}

bool Holds(const ItemsByPart& clothes, const ClientItemData& item) {
    const auto held = clothes.find(item.GetClothPart());
    return held != clothes.end() && held->second->IsSameAs(item);
}

}  // namespace

ItemDataList FittingClothsLogic::GetCurrentEquipedCloth(uint8_t clothGroupId) const {
    PATCHABLE(FittingClothsLogic::GetCurrentEquipedCloth, clothGroupId);
    return Clients().CClothGroups().GetCurrentEquipedCloth(clothGroupId);
}

ItemsByPart FittingClothsLogic::GetDefaultCloths() const {
    PATCHABLE(FittingClothsLogic::GetDefaultCloths);
    return Clients().CClothGroups().DefaultCloths();
}

void FittingClothsLogic::InitData(uint8_t clothGroupId) {
    PATCHABLE(FittingClothsLogic::InitData, clothGroupId);
    CleanData();
    for (const ItemDataPtr& item : GetCurrentEquipedCloth(clothGroupId)) m_CurClothes[item->GetClothPart()] = item;
    m_DefaultCloth = GetDefaultCloths();
    // Copied before the loop below drops the parts under a suit, so the starting outfit stays as
    // it was saved.
    m_OriginCloth = m_CurClothes;
    for (const ItemCoustum_2rdType suit : kSuitParts) {
        if (m_CurClothes.contains(suit)) RemoveSuitData(suit);
    }
}

void FittingClothsLogic::CleanData() {
    PATCHABLE(FittingClothsLogic::CleanData);
    m_CurClothes.clear();
    m_OriginCloth.clear();
    m_DefaultCloth.clear();
    m_TryoffCloth.clear();
}

TryOnResult FittingClothsLogic::TryOnCloth(const ItemDataPtr& tryOnItem) {
    PATCHABLE(FittingClothsLogic::TryOnCloth, tryOnItem);
    if (!tryOnItem || !tryOnItem->IsEquip()) return TryOnResult::Unchanged;
    // Cleared before either path, so the set holds only what this attempt puts back.
    m_TryoffCloth.clear();
    if (IsTryOn(tryOnItem)) return TryOffCloth(tryOnItem);

    const ItemCoustum_2rdType part = tryOnItem->GetClothPart();
    // A piece already in this part has made room for itself, so the new one simply replaces it.
    if (!m_CurClothes.contains(part)) MakeRoomFor(part);
    m_CurClothes[part] = tryOnItem;
    return TryOnResult::PutOn;
}

// Clears both directions of a clash: the parts under a new suit, then a worn suit that excludes
// the new part. With AllBody worn, trying on Coat removes the suit and gives Hair, Pants and Shoes
// their defaults; Coat is skipped because the caller fills it. Trying on UpBody instead restores
// only Pants and Shoes, since UpBody covers Hair and Coat.
void FittingClothsLogic::MakeRoomFor(ItemCoustum_2rdType part) {
    PATCHABLE(FittingClothsLogic::MakeRoomFor, part);
    RemoveSuitData(part);
    for (const ItemCoustum_2rdType suit : kSuitParts) {
        if (!m_CurClothes.contains(suit) || !PartsClash(suit, part)) continue;
        m_CurClothes.erase(suit);
        for (const ItemCoustum_2rdType bared : PartsCoveredBy(suit)) {
            if (bared != part && !PartsClash(bared, part)) PutOnDefaultCloth(bared);
        }
        // Suits exclude each other, so no second one is left to look for.
        return;
    }
}

TryOnResult FittingClothsLogic::TryOffCloth(const ItemDataPtr& item) {
    PATCHABLE(FittingClothsLogic::TryOffCloth, item);
    if (!item || Holds(m_DefaultCloth, *item)) return TryOnResult::Unchanged;
    const ItemCoustum_2rdType part = item->GetClothPart();
    // Erased first, so a part without a default piece ends bare instead of keeping the item.
    m_CurClothes.erase(part);
    PutOnDefaultCloth(part);
    for (const ItemCoustum_2rdType bared : PartsCoveredBy(part)) PutOnDefaultCloth(bared);
    return TryOnResult::TakenOff;
}

void FittingClothsLogic::PutOnDefaultCloth(ItemCoustum_2rdType part) {
    PATCHABLE(FittingClothsLogic::PutOnDefaultCloth, part);
    if (!FallsBackToDefault(part) || !m_DefaultCloth.contains(part)) return;
    m_CurClothes[part] = m_DefaultCloth[part];
    m_TryoffCloth.insert(part);
}

void FittingClothsLogic::RemoveSuitData(ItemCoustum_2rdType part) {
    PATCHABLE(FittingClothsLogic::RemoveSuitData, part);
    for (const ItemCoustum_2rdType covered : PartsCoveredBy(part)) m_CurClothes.erase(covered);
}

void FittingClothsLogic::RefreshOriginCloth() {
    PATCHABLE(FittingClothsLogic::RefreshOriginCloth);
    if (IsChangeByEquiped()) m_CurClothes = m_OriginCloth;
}

bool FittingClothsLogic::IsTryOn(const ItemDataPtr& item) const {
    PATCHABLE(FittingClothsLogic::IsTryOn, item);
    return item && item->IsEquip() && Holds(m_CurClothes, *item);
}

bool FittingClothsLogic::HasClothInOrigin(ItemCoustum_2rdType part) const {
    PATCHABLE(FittingClothsLogic::HasClothInOrigin, part);
    return m_OriginCloth.contains(part);
}

bool FittingClothsLogic::IsChangeByEquiped() const {
    PATCHABLE(FittingClothsLogic::IsChangeByEquiped);
    const auto isSame = [](const auto& a, const auto& b) { return a.second->IsSameAs(*b.second); };
    // Maps of different sizes are unequal; otherwise the pieces are compared pair by pair in the
    // order of the maps.
    return !std::ranges::equal(m_CurClothes, m_OriginCloth, isSame);
}

bool FittingClothsLogic::IsHaveOverdue() const {
    PATCHABLE(FittingClothsLogic::IsHaveOverdue);
    const ClientItem& bag = Clients().CItem();
    for (const auto& [part, tried] : m_CurClothes) {
        // The stack may have been renewed since it was tried on.
        const ItemDataPtr stack = bag.GetItemBySingleID(tried->SingleID());
        if (bag.IsTimeOverdue((stack ? stack : tried)->ExpiredTime())) return true;
    }
    return false;
}

ClothMap FittingClothsLogic::GetConvertClothGroupInfo() const {
    PATCHABLE(FittingClothsLogic::GetConvertClothGroupInfo);
    ClothMap clothes;
    for (const auto& [part, item] : m_CurClothes) {
        // Pieces that the player does not own can be previewed but not saved, so their parts are
        // left out.
        if (item->IsOwn()) clothes[part] = item->SingleID();
    }
    return clothes;
}

}  // namespace Modules::Client
