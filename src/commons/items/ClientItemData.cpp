/*
 * Builds the record of one stack and answers what kind of item it is. A record joins the server's
 * values, such as ids, count and expiry, with the item's table row, which may be missing. The
 * questions about wearables, consumables and pet items test the row first, then its first-level
 * type, then the finer one, so an unknown item answers no to them. The bag's tabs rest on these
 * answers: fashion and jewelry go by body part, gifts and functions by consumable kind. Using and
 * decomposing depend on further columns of the same row.
 */
#include "commons/items/ClientItemData.h"

#include "commons/items/ClothGroupsView.h"
#include "commons/items/Item.h"
#include "commons/items/PetItemData.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/LocalizationText.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"

namespace Modules::Client {
namespace {

using Part = ItemCoustum_2rdType;
using Kind = ItemExpendable_2ndType;

// `IsDefaultHand` knows the two hands by these item ids alone, so they have to match the item
// table.
constexpr uint32_t kDefaultHandBoy = 40000;
constexpr uint32_t kDefaultHandGirl = 80000;

template <class T>
bool IsOneOf(T value, std::initializer_list<T> choices) {
    return std::ranges::find(choices, value) != choices.end();
}

/// A default hand is worn like any piece, but the bag does not list it.
bool IsListedAt(const ClientItemData& item, std::initializer_list<Part> parts) {
    // `IsEquip` has to be asked as well, because for other items `GetClothPart` gives a zero value
    // that says nothing about a part.
    return item.IsEquip() && !item.IsDefaultHand() && IsOneOf(item.GetClothPart(), parts);
}

}  // namespace

// Never gives null. An item that the table lacks still becomes a record with an empty row, so the
// bag can count and delete it like any other.
ItemDataPtr ClientItemData::CreateItem(const Network::Item& item) {
    PATCHABLE_STATIC(ClientItemData::CreateItem, item);
    auto data = std::make_shared<ClientItemData>();
    data->m_nSingleID = item.m_nID;
    data->m_nItemID = item.m_nType;
    data->m_nCount = item.m_nCount;
    data->m_nExpiredTime = static_cast<int32_t>(item.m_nExpiredTime);
    data->m_bEquiped = item.m_bEquiped;
    data->m_nIncreaseUpdateTime = item.m_nIncreaseUpdateTime;
    data->m_ConfigData = Config_t_item::Instance()->GetConfig(item.m_nType);
    return data;
}

ItemDataPtr ClientItemData::CreateItem(const Network::PetItemData& item) {
    PATCHABLE_STATIC(ClientItemData::CreateItem, item);
    // Only these four values come from the pet message, in the order of the fields of
    // `Network::Item`. The worn flag and the increase time stay at that struct's defaults.
    return CreateItem(Network::Item{item.m_nID, item.m_nType, item.m_nCount, item.m_nExpiredTime});
}

// Makes a record that stands for no stack in the bag: its single id is 0, so `IsOwn` is false.
// Unlike the overloads for server items it gives null when the table lacks the item, so callers
// have to test the result.
ItemDataPtr ClientItemData::CreateItem(uint32_t itemId, uint32_t count, int32_t time) {
    PATCHABLE_STATIC(ClientItemData::CreateItem, itemId, count, time);
    // The cast is undone when the record is filled, so a time of -1 comes out as -1 again.
    ItemDataPtr data = CreateItem(Network::Item{0, itemId, count, static_cast<uint32_t>(time)});
    if (data->m_ConfigData) return data;
    Log::Error("ItemID not find:{0}", itemId);
    return nullptr;
}

// May be empty, so test it before reading a column.
Found<const Item_t_item> ClientItemData::ConfigData() const {
    SCRIPT_CALLABLE(ClientItemData::ConfigData);
    return m_ConfigData;
}

int64_t ClientItemData::SingleID() const {
    SCRIPT_CALLABLE(ClientItemData::SingleID);
    return m_nSingleID;
}

uint32_t ClientItemData::ItemID() const {
    SCRIPT_CALLABLE(ClientItemData::ItemID);
    return m_nItemID;
}

uint32_t ClientItemData::Count() const {
    SCRIPT_CALLABLE(ClientItemData::Count);
    return m_nCount;
}

int32_t ClientItemData::ExpiredTime() const {
    SCRIPT_CALLABLE(ClientItemData::ExpiredTime);
    return m_nExpiredTime;
}

bool ClientItemData::IsEquiped() const {
    SCRIPT_CALLABLE(ClientItemData::IsEquiped);
    return m_bEquiped;
}

uint32_t ClientItemData::IncreaseUpdateTime() const {
    SCRIPT_CALLABLE(ClientItemData::IncreaseUpdateTime);
    return m_nIncreaseUpdateTime;
}

bool ClientItemData::IsOwn() const {
    PATCHABLE(ClientItemData::IsOwn);
    return m_nSingleID != 0;
}

bool ClientItemData::IsValid() const {
    PATCHABLE(ClientItemData::IsValid);
    // A record can fail in two ways: its item is not in the table, or nothing is left of the
    // stack.
    return m_ConfigData && m_nCount != 0;
}

bool ClientItemData::IsForever() const {
    PATCHABLE(ClientItemData::IsForever);
    return m_nExpiredTime == 0;
}

// Compares identity, not contents: count, expiry and worn flag may differ. `UpdateStack` uses it
// to tell a changed count from a single id that now carries another item.
bool ClientItemData::IsSameAs(const ClientItemData& other) const {
    PATCHABLE(ClientItemData::IsSameAs, other);
    return m_nSingleID == other.m_nSingleID && m_nItemID == other.m_nItemID;
}

bool ClientItemData::IsInClothGroups() const {
    PATCHABLE(ClientItemData::IsInClothGroups);
    // Asked by single id, so another stack of the same item does not count as part of an outfit.
    return ClothGroupsView::Holds(m_nSingleID);
}

bool ClientItemData::ComparedToSex(SexType sex) const {
    PATCHABLE(ClientItemData::ComparedToSex, sex);
    // An item for both sexes fits whichever sex is asked for. Without a row it fits none.
    return m_ConfigData && IsOneOf(m_ConfigData->f_SexNeed, {SexType::Both, sex});
}

uint16_t ClientItemData::MaxStackCount() const {
    PATCHABLE(ClientItemData::MaxStackCount);
    // 0 stands for an unknown item, so do not divide by the result untested.
    return m_ConfigData ? m_ConfigData->f_MaxStackCount : 0;
}

EItemQuality ClientItemData::ItemQuality() const {
    PATCHABLE(ClientItemData::ItemQuality);
    return m_ConfigData ? static_cast<EItemQuality>(m_ConfigData->f_LabelType) : EItemQuality::Quality_None;
}

std::string ClientItemData::GetStringOfOverdueTime(bool& overdue) const {
    PATCHABLE(ClientItemData::GetStringOfOverdueTime, overdue);
    return Utility::LocalizationText::GetStringOfOverdueTime(m_nExpiredTime, overdue);
}

// ---- Wearables

bool ClientItemData::IsEquip() const {
    PATCHABLE(ClientItemData::IsEquip);
    return m_ConfigData && m_ConfigData->f_Type1 == Item_1stType::Equip;
}

bool ClientItemData::IsCloth2rdType_ByType(ItemCoustum_2rdType part) const {
    PATCHABLE(ClientItemData::IsCloth2rdType_ByType, part);
    return IsEquip() && m_ConfigData->Part() == part;
}

// Gives the zero value for anything that is not worn. Ask `IsEquip` too, or use
// `IsCloth2rdType_ByType`, which does both.
ItemCoustum_2rdType ClientItemData::GetClothPart() const {
    PATCHABLE(ClientItemData::GetClothPart);
    return IsEquip() ? m_ConfigData->Part() : Part{};
}

bool ClientItemData::IsVehicle() const {
    PATCHABLE(ClientItemData::IsVehicle);
    return IsCloth2rdType_ByType(Part::Vehicle);
}

bool ClientItemData::IsDefaultHand() const {
    PATCHABLE(ClientItemData::IsDefaultHand);
    return IsEquip() && IsOneOf(m_nItemID, {kDefaultHandBoy, kDefaultHandGirl});
}

bool ClientItemData::IsFace() const {
    PATCHABLE(ClientItemData::IsFace);
    return IsEquip() && IsFacePart(GetClothPart());
}

bool ClientItemData::IsFashion() const {
    PATCHABLE(ClientItemData::IsFashion);
    // Relies on the order of the enumerators: each part up to and including `Socks` is fashion. A
    // part inserted before `Socks` would join this tab without any change here.
    return IsEquip() && !IsDefaultHand() && GetClothPart() <= Part::Socks;
}

bool ClientItemData::IsSuitOfFashion() const {
    PATCHABLE(ClientItemData::IsSuitOfFashion);
    return IsListedAt(*this, {Part::All, Part::UpBody, Part::AllBody});
}

bool ClientItemData::IsHairOfFashion() const {
    PATCHABLE(ClientItemData::IsHairOfFashion);
    return IsCloth2rdType_ByType(Part::Hair);
}

bool ClientItemData::IsCoatOfFashion() const {
    PATCHABLE(ClientItemData::IsCoatOfFashion);
    return IsCloth2rdType_ByType(Part::Coat);
}

bool ClientItemData::IsPantsOfFashion() const {
    PATCHABLE(ClientItemData::IsPantsOfFashion);
    // Socks have no tab of their own and are listed with the pants.
    return IsCloth2rdType_ByType(Part::Pants) || IsCloth2rdType_ByType(Part::Socks);
}

bool ClientItemData::IsShoesOfFashion() const {
    PATCHABLE(ClientItemData::IsShoesOfFashion);
    return IsCloth2rdType_ByType(Part::Shoes);
}

bool ClientItemData::IsJewelry() const {
    PATCHABLE(ClientItemData::IsJewelry);
    // Jewelry is the union of its three tabs, so a part added to one of them is jewelry at once.
    return IsHeadwearOfJewelry() || IsHandJewelryOfJewelry() || IsOtherOfJewelry();
}

bool ClientItemData::IsHeadwearOfJewelry() const {
    PATCHABLE(ClientItemData::IsHeadwearOfJewelry);
    return IsListedAt(*this, {Part::Top, Part::LeftShoulder, Part::RightShoulder, Part::Finish, Part::Neck});
}

bool ClientItemData::IsHandJewelryOfJewelry() const {
    PATCHABLE(ClientItemData::IsHandJewelryOfJewelry);
    return IsListedAt(*this,
                      {Part::Gloves, Part::LeftBangle, Part::RightBangle, Part::LeftHand, Part::RightHand, Part::Ring});
}

bool ClientItemData::IsOtherOfJewelry() const {
    PATCHABLE(ClientItemData::IsOtherOfJewelry);
    // Vehicles are worn in a part like clothes, which is why they turn up among the jewelry as
    // well as in `IsVehicle`.
    return IsListedAt(*this, {Part::Back, Part::Tail, Part::Badge, Part::Vehicle});
}

// ---- Consumables

bool ClientItemData::IsExpandable() const {
    PATCHABLE(ClientItemData::IsExpandable);
    return m_ConfigData && m_ConfigData->f_Type1 == Item_1stType::Expendable;
}

bool ClientItemData::IsExpendable2ndType_ByType(ItemExpendable_2ndType kind) const {
    PATCHABLE(ClientItemData::IsExpendable2ndType_ByType, kind);
    // The meaning of `f_Type2` depends on `f_Type1`: the same number is one kind for a consumable
    // and another for a pet item. The first-level test therefore has to come before the cast.
    return IsExpandable() && static_cast<Kind>(m_ConfigData->f_Type2) == kind;
}

bool ClientItemData::IsHideExpandable() const {
    PATCHABLE(ClientItemData::IsHideExpandable);
    return IsExpendable2ndType_ByType(Kind::Hide);
}

bool ClientItemData::IsActionCard() const {
    PATCHABLE(ClientItemData::IsActionCard);
    return IsExpendable2ndType_ByType(Kind::ActionCard);
}

bool ClientItemData::IsGiftOfBagGift() const {
    PATCHABLE(ClientItemData::IsGiftOfBagGift);
    return IsExpendable2ndType_ByType(Kind::Packet);
}

// The kinds are listed one by one, so a new kind stays out of this tab until it is added. Gift
// packs, action cards and hidden items are not among them.
bool ClientItemData::IsFunctionOfBagFunction() const {
    PATCHABLE(ClientItemData::IsFunctionOfBagFunction);
    using enum ItemExpendable_2ndType;
    return IsExpandable() &&
           IsOneOf(static_cast<Kind>(m_ConfigData->f_Type2),
                   {Social, Material, CurrencyOther, Other, Present, ClothChip, SpiritChip, SpiritExp, SpiritFood});
}

// ---- Pet items

bool ClientItemData::IsPetItem() const {
    PATCHABLE(ClientItemData::IsPetItem);
    return m_ConfigData && m_ConfigData->f_Type1 == Item_1stType::PetItem;
}

bool ClientItemData::IsPetItem2andType_ByType(PetItem_2ndType kind) const {
    PATCHABLE(ClientItemData::IsPetItem2andType_ByType, kind);
    // Reads the same column as `IsExpendable2ndType_ByType`, but only after `IsPetItem` has
    // settled that the number is a pet kind.
    return IsPetItem() && static_cast<PetItem_2ndType>(m_ConfigData->f_Type2) == kind;
}

// ---- Using and decomposing

std::optional<GeneData> ClientItemData::GetGeneData() const {
    PATCHABLE(ClientItemData::GetGeneData);
    // Parses the column anew on each call, so keep the result when several of its values are
    // needed.
    return m_ConfigData ? GeneData::Parse(m_ConfigData->f_Gene) : std::nullopt;
}

EGeneID ClientItemData::GetGeneId() const {
    PATCHABLE(ClientItemData::GetGeneId);
    // Without a gene the answer is the id of a default `GeneData`. Asking `IsGeneItemByGeneId` for
    // that id therefore also matches items that have no gene.
    return GetGeneData().value_or(GeneData{}).geneId;
}

bool ClientItemData::IsGeneItemByGeneId(EGeneID geneId) const {
    PATCHABLE(ClientItemData::IsGeneItemByGeneId, geneId);
    return GetGeneId() == geneId;
}

bool ClientItemData::CanUse() const {
    PATCHABLE(ClientItemData::CanUse);
    if (!m_ConfigData) return false;
    // A link or a gift pack is enough by itself; only the rest must have one of the four genes
    // below. Neither the count nor the expiry is looked at.
    if (!m_ConfigData->f_Link.empty() || IsGiftOfBagGift()) return true;
    using enum EGeneID;
    return IsOneOf(GetGeneId(), {ChatItem, AddDanceClubExp, AddBeautify, TitleItem});
}

bool ClientItemData::CanResolve() const {
    PATCHABLE(ClientItemData::CanResolve);
    // A stack with an expiry cannot be decomposed, even if its row lists products.
    return m_ConfigData && !m_ConfigData->f_DecomposeProductID.empty() && IsForever();
}

std::vector<ItemInfo> ClientItemData::ResolveReward() const {
    PATCHABLE(ClientItemData::ResolveReward);
    // An empty list means that the stack cannot be decomposed, so a caller can loop over the
    // result without asking `CanResolve` first. The amounts are those of the table, not multiplied
    // by the stack's count.
    if (!CanResolve()) return {};
    return Utility::ConvertExcel::ParseRewards(m_ConfigData->f_DecomposeProductID);
}

}  // namespace Modules::Client
