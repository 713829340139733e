/*
 * Works out what the mall's model wears while goods are tried on, as one item id per clothing
 * part, and turns the result into cart lists and an outfit to wear. InitData has to run first,
 * since it sets the two sexes and fills the current, starting and default outfits that the other
 * methods work from. TryOnCloth then edits the current outfit, hands over to TryOffCloth when the
 * same item is clicked again, and both refill bared parts through PutOnDefaultCloth. A suit sits
 * at a part of its own and displaces the single pieces it covers. The cart methods split on
 * WasSelfData: buying for the player's own sex, giving for the other.
 */
#include "features/mall/FittingClothesLogicOfMall.h"

#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/SuitRules.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_character_repaint.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ShoppingCartData.h"

namespace Modules::Client {
namespace {

using enum ItemCoustum_2rdType;

/// The parts that a default piece may fill.
constexpr ItemCoustum_2rdType kDefaultParts[] = {Hair, Coat, Pants, Shoes, Gloves, Skin, Face};
// Loops over the parts run from 0 to Max - 1 and cast the index back to the enum.
constexpr int kParts = static_cast<int>(ItemCoustum_2rdType::Max);

// The suit parts All, UpBody and AllBody are not in the list, so a suit that comes off gives way
// to single pieces, not to another suit.
bool IsDefaultPart(ItemCoustum_2rdType part) {
    return std::ranges::count(kDefaultParts, part) != 0;
}

}  // namespace

// ---- One piece

void FittingClothesLogicOfMall::MallFittingClothData::SetData(const ItemDataPtr& item) {
    PATCHABLE(FittingClothesLogicOfMall::MallFittingClothData::SetData, item);
    if (!item) return;
    m_ItemID = item->ItemID();
    m_Pos = item->GetClothPart();
}

FittingClothesLogicOfMall::MallFittingClothData FittingClothesLogicOfMall::MallFittingClothData::Clone() const {
    PATCHABLE(FittingClothesLogicOfMall::MallFittingClothData::Clone);
    return *this;
}

// ---- The player's data

ItemDataList FittingClothesLogicOfMall::GetCurrentEquipedCloth() const {
    PATCHABLE(FittingClothesLogicOfMall::GetCurrentEquipedCloth);
    return Clients().CClothGroups().GetCurrentEquipedCloth(kCurrentClothGroup);
}

ItemDataPtr FittingClothesLogicOfMall::GetDefaultCloth(ItemCoustum_2rdType part) const {
    PATCHABLE(FittingClothesLogicOfMall::GetDefaultCloth, part);
    return Clients().CClothGroups().GetDefaultCloth(part);
}

SexType FittingClothesLogicOfMall::GetSelfSex() const {
    PATCHABLE(FittingClothesLogicOfMall::GetSelfSex);
    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    // Without role info the player counts as Boy, so InitData then takes the Girl body as the
    // other sex.
    return role ? role->RoleSex : SexType::Boy;
}

uint32_t FittingClothesLogicOfMall::GetItemAllCount(uint32_t itemId) const {
    PATCHABLE(FittingClothesLogicOfMall::GetItemAllCount, itemId);
    return Clients().CItem().GetItemAllCount(itemId);
}

ItemDataPtr FittingClothesLogicOfMall::GetItemByItemID(uint32_t itemId) const {
    PATCHABLE(FittingClothesLogicOfMall::GetItemByItemID, itemId);
    return Clients().CItem().GetItemByItemID(itemId);
}

ItemDataPtr FittingClothesLogicOfMall::GetEquipItem(uint32_t itemId) const {
    PATCHABLE(FittingClothesLogicOfMall::GetEquipItem, itemId);
    return Clients().CItem().GetItemByLongestTime(itemId);
}

// ---- Fitting

void FittingClothesLogicOfMall::InitData(SexType sex) {
    PATCHABLE(FittingClothesLogicOfMall::InitData, sex);
    // The outfits are rebuilt from nothing: `put` leaves a filled part alone, so a piece of an
    // earlier fitting would otherwise block the new one.
    m_CurClothes.clear();
    m_OriginCloth.clear();
    m_DefaultCloth.clear();
    m_TryoffPos.clear();
    m_PlayerType = GetSelfSex();
    // Both sexes must be set before WasSelfData is asked below, because it compares these two
    // fields.
    m_CurType = sex;
    // Adds one starting piece. The first item for a part wins, since try_emplace does not
    // overwrite; null and invalid items are skipped.
    const auto put = [this](const ItemDataPtr& item) {
        if (!item || !item->IsValid()) return;
        MallFittingClothData piece;
        piece.SetData(item);
        m_CurClothes.try_emplace(piece.m_Pos, piece);
    };
    if (WasSelfData()) {
        for (const ItemDataPtr& item : GetCurrentEquipedCloth()) put(item);
        // The defaults are stored under the part that was asked for, which is the key
        // PutOnDefaultCloth looks up. A part without a valid default gets no entry and falls back
        // to the starting outfit there.
        for (int part = 0; part < kParts; ++part) {
            const ItemDataPtr item = GetDefaultCloth(static_cast<ItemCoustum_2rdType>(part));
            if (!item || !item->IsValid()) continue;
            MallFittingClothData piece;
            piece.SetData(item);
            m_DefaultCloth[static_cast<ItemCoustum_2rdType>(part)] = piece;
        }
    } else {
        // Fitting for the other sex starts from that sex's standard body in the character table,
        // not from anything the player wears. If the table has no such body, the outfit starts
        // empty.
        const auto body = m_PlayerType == SexType::Girl ? Config_t_character::Instance()->Boy()
                                                        : Config_t_character::Instance()->Girl();
        if (body) {
            for (const uint16_t id : {body->f_Hair, body->f_face, body->f_Clothes, body->f_Shoes, body->f_skin,
                                      body->f_Hands, body->f_Eye, body->f_Eyeblow, body->f_Lip}) {
                // The body's fields are repaint ids, so each goes through the repaint table to
                // reach an item id; an id without a row is skipped.
                const auto repaint = Config_t_character_repaint::Instance()->GetConfigById(id);
                if (repaint) put(ClientItemData::CreateItem(repaint->f_ItemID));
            }
        }
        // The standard body serves as the defaults too, which is how SetSendAllFittingClothesData
        // later tells tried-on pieces from those the model came with.
        m_DefaultCloth = m_CurClothes;
    }
    // Copied before the suits are applied, so the start keeps the pieces that a suit covers. They
    // stay available to PutOnDefaultCloth when the suit comes off.
    m_OriginCloth = m_CurClothes;
    CoverBySuits();
}

void FittingClothesLogicOfMall::CleanData() {
    PATCHABLE(FittingClothesLogicOfMall::CleanData);
    m_CurClothes.clear();
    m_OriginCloth.clear();
}

void FittingClothesLogicOfMall::CoverBySuits() {
    PATCHABLE(FittingClothesLogicOfMall::CoverBySuits);
    // Takes off the single pieces under each suit that is worn, so that a part is not dressed
    // twice.
    for (const ItemCoustum_2rdType suit : {All, UpBody, AllBody}) {
        if (Wears(suit)) RemoveSuitData(suit);
    }
}

bool FittingClothesLogicOfMall::Wears(ItemCoustum_2rdType part) const {
    PATCHABLE(FittingClothesLogicOfMall::Wears, part);
    return m_CurClothes.contains(part);
}

void FittingClothesLogicOfMall::RemoveSuitData(ItemCoustum_2rdType suit) {
    PATCHABLE(FittingClothesLogicOfMall::RemoveSuitData, suit);
    for (const ItemCoustum_2rdType part : PartsCoveredBy(suit)) m_CurClothes.erase(part);
}

void FittingClothesLogicOfMall::PutOnDefaultCloth(ItemCoustum_2rdType part) {
    PATCHABLE(FittingClothesLogicOfMall::PutOnDefaultCloth, part);
    // Parts outside the list are left empty.
    if (!IsDefaultPart(part)) return;
    if (const auto piece = m_DefaultCloth.find(part); piece != m_DefaultCloth.end()) {
        // Fills an empty part only, since try_emplace keeps a piece that is already there. Callers
        // therefore erase the old piece first when the same part is to be refilled.
        m_CurClothes.try_emplace(part, piece->second.Clone());
        m_TryoffPos[part] = false;
    } else if (const auto start = m_OriginCloth.find(part); start != m_OriginCloth.end()) {
        m_CurClothes.try_emplace(part, start->second.Clone());
        m_TryoffPos[part] = true;
    }
}

int32_t FittingClothesLogicOfMall::TryOnCloth(const ClientGoodsData& goods) {
    PATCHABLE(FittingClothesLogicOfMall::TryOnCloth, goods);
    m_TryoffPos.clear();
    const ItemDataPtr& item = goods.ItemData();
    if (!item || !item->IsEquip() || !item->ComparedToSex(m_CurType)) return PutOn;
    const ItemCoustum_2rdType part = item->GetClothPart();
    // An item at the same part is a plain swap, or a toggle when it is the very same item. A swap
    // needs no refill, as the new item covers what the old one did.
    if (const auto worn = m_CurClothes.find(part); worn != m_CurClothes.end()) {
        if (worn->second.m_ItemID == item->ItemID()) return TryOffCloth(item);
        worn->second.SetData(item);
        return PutOn;
    }
    // Swaps a worn suit for single default pieces. The lists below name the parts the suit
    // covered, minus the one being tried on: pants over an AllBody suit bring back Hair, Coat and
    // Shoes, and the pants themselves are placed after the switch.
    const auto replace = [this](ItemCoustum_2rdType suit, std::initializer_list<ItemCoustum_2rdType> defaults) {
        m_CurClothes.erase(suit);
        for (const ItemCoustum_2rdType piece : defaults) PutOnDefaultCloth(piece);
    };
    switch (part) {
        case Hair:
            // All is not tested here because it covers coat and pants and can be worn with
            // separate hair.
            if (Wears(UpBody)) {
                replace(UpBody, {Coat});
            } else if (Wears(AllBody)) {
                replace(AllBody, {Coat, Pants, Shoes});
            }
            break;
        case Coat:
            if (Wears(All)) {
                replace(All, {Pants});
            } else if (Wears(UpBody)) {
                replace(UpBody, {Hair});
            } else if (Wears(AllBody)) {
                replace(AllBody, {Hair, Pants, Shoes});
            }
            break;
        case Pants:
            if (Wears(All)) {
                replace(All, {Coat});
            } else if (Wears(AllBody)) {
                replace(AllBody, {Hair, Coat, Shoes});
            }
            break;
        case Shoes:
            if (Wears(AllBody)) replace(AllBody, {Hair, Coat, Pants});
            break;
        case All:
            // A new suit first clears the single pieces it covers, then drops the suit it clashes
            // with. Only parts the old suit covered and the new one does not need a default: All
            // over UpBody bares the hair, All over AllBody the hair and shoes.
            RemoveSuitData(All);
            if (Wears(UpBody)) {
                PutOnDefaultCloth(Hair);
                m_CurClothes.erase(UpBody);
            } else if (Wears(AllBody)) {
                PutOnDefaultCloth(Hair);
                PutOnDefaultCloth(Shoes);
                m_CurClothes.erase(AllBody);
            }
            break;
        case UpBody:
            RemoveSuitData(UpBody);
            if (Wears(All)) {
                PutOnDefaultCloth(Pants);
                m_CurClothes.erase(All);
            } else if (Wears(AllBody)) {
                PutOnDefaultCloth(Pants);
                PutOnDefaultCloth(Shoes);
                m_CurClothes.erase(AllBody);
            }
            break;
        case AllBody:
            RemoveSuitData(AllBody);
            if (Wears(All)) {
                // AllBody covers all that the other two suits do, so nothing is left bare and no
                // default is needed.
                m_CurClothes.erase(All);
            } else if (Wears(UpBody)) {
                m_CurClothes.erase(UpBody);
            }
            break;
        default: break;
    }
    MallFittingClothData piece;
    piece.SetData(item);
    m_CurClothes[part] = piece;
    return PutOn;
}

int32_t FittingClothesLogicOfMall::TryOffCloth(const ItemDataPtr& item) {
    PATCHABLE(FittingClothesLogicOfMall::TryOffCloth, item);
    // The item must not be null; TryOnCloth has checked it before calling.
    const ItemCoustum_2rdType part = item->GetClothPart();
    const ItemDataPtr fallback = GetDefaultCloth(part);
    // The player's default piece for a part cannot be taken off. The test comes before the erase,
    // so a refusal leaves the outfit unchanged.
    if (fallback && fallback->IsValid() && fallback->ItemID() == item->ItemID()) return Refused;
    // Erased before the refill, because PutOnDefaultCloth does not replace a piece that is still
    // there.
    m_CurClothes.erase(part);
    switch (part) {
        case AllBody:
            for (const ItemCoustum_2rdType piece : {Hair, Coat, Pants, Shoes}) PutOnDefaultCloth(piece);
            break;
        case UpBody:
            for (const ItemCoustum_2rdType piece : {Hair, Coat}) PutOnDefaultCloth(piece);
            break;
        case All:
            for (const ItemCoustum_2rdType piece : {Coat, Pants}) PutOnDefaultCloth(piece);
            break;
        default: PutOnDefaultCloth(part); break;
    }
    return TakenOff;
}

bool FittingClothesLogicOfMall::CheckIsTryOn(const ClientGoodsData& goods) const {
    PATCHABLE(FittingClothesLogicOfMall::CheckIsTryOn, goods);
    const ItemDataPtr& item = goods.ItemData();
    if (!item) return false;
    const auto worn = m_CurClothes.find(item->GetClothPart());
    return worn != m_CurClothes.end() && worn->second.m_ItemID == item->ItemID();
}

bool FittingClothesLogicOfMall::WhetherToChange() const {
    PATCHABLE(FittingClothesLogicOfMall::WhetherToChange);
    // With a start of coat 5, trying on coat 9 counts as a change. Pieces hidden by a suit are in
    // the start but not in the current outfit, so they do not count.
    return std::ranges::any_of(m_CurClothes, [this](const auto& entry) {
        const auto start = m_OriginCloth.find(entry.first);
        return start == m_OriginCloth.end() || start->second.m_ItemID != entry.second.m_ItemID;
    });
}

void FittingClothesLogicOfMall::RecoverDefaultCloth() {
    PATCHABLE(FittingClothesLogicOfMall::RecoverDefaultCloth);
    // Always, since pieces only taken off leave no change behind, yet the model is dressed in the start again.
    m_CurClothes = m_OriginCloth;
    // The starting outfit still holds the pieces beneath its suits, so they have to be taken off
    // again after the copy.
    CoverBySuits();
}

bool FittingClothesLogicOfMall::SetBuyAllFittingClothesData() {
    PATCHABLE(FittingClothesLogicOfMall::SetBuyAllFittingClothesData);
    // Refused before the cart is touched, so an earlier buy-all list survives a call made while
    // fitting the other sex.
    if (!WasSelfData()) return false;
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    cart.CleanData(OpenShoppingCartType::BuyAll);
    std::vector<uint32_t> worn;
    for (const ItemDataPtr& item : GetCurrentEquipedCloth()) {
        if (item) worn.push_back(item->ItemID());
    }
    bool added = false;
    for (const auto& [part, piece] : m_CurClothes) {
        // Compared with what the player wears now, not with the starting outfit. A piece that is
        // held but not worn still goes on the list.
        if (piece.m_ItemID == 0 || std::ranges::count(worn, piece.m_ItemID) != 0) continue;
        const GoodsPtr goods = Clients().CMall().GetGoodsByID(piece.m_ItemID);
        if (!goods || goods->IsNotForSale()) continue;
        // The compound assignment calls the cart for every piece, where a short-circuiting "or"
        // would stop after the first success. The result is true when at least one line was added.
        added |= cart.AddBuyAllData(piece.m_ItemID, ePriceType::ePriceType_SevenDay);
    }
    return added;
}

bool FittingClothesLogicOfMall::SetSendAllFittingClothesData() {
    PATCHABLE(FittingClothesLogicOfMall::SetSendAllFittingClothesData);
    if (WasSelfData()) return false;
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    cart.CleanData(OpenShoppingCartType::SendAll);
    bool added = false;
    for (const auto& [part, piece] : m_CurClothes) {
        if (piece.m_ItemID == 0) continue;
        const auto standard = m_DefaultCloth.find(part);
        // Pieces of the standard body are not given; only a piece that differs from the default at
        // its part is.
        if (standard != m_DefaultCloth.end() && standard->second.m_ItemID == piece.m_ItemID) continue;
        added |= cart.AddSendAllData(piece.m_ItemID, ePriceType::ePriceType_SevenDay);
    }
    return added;
}

bool FittingClothesLogicOfMall::HasNotSaleItem(bool checkOwned) const {
    PATCHABLE(FittingClothesLogicOfMall::HasNotSaleItem, checkOwned);
    return std::ranges::any_of(m_CurClothes, [&](const auto& entry) {
        const uint32_t itemId = entry.second.m_ItemID;
        if (itemId == 0) return false;
        const GoodsPtr goods = Clients().CMall().GetGoodsByID(itemId);
        // An item that the mall does not list at all does not count as one that is not for sale.
        if (!goods || !goods->IsNotForSale()) return false;
        return !checkOwned || !GetItemByItemID(itemId);
    });
}

void FittingClothesLogicOfMall::TryOnBoughtCloth(const std::vector<uint32_t>& itemIds) {
    PATCHABLE(FittingClothesLogicOfMall::TryOnBoughtCloth, itemIds);
    for (const uint32_t itemId : itemIds) {
        const GoodsPtr goods = Clients().CMall().GetGoodsByID(itemId);
        // The check matters because TryOnCloth toggles: without it, a bought item that is already
        // on would be taken off. Items go on in order, so a later one can displace an earlier one,
        // as pants do a full suit.
        if (goods && !CheckIsTryOn(*goods)) TryOnCloth(*goods);
    }
}

ClothMap FittingClothesLogicOfMall::GetConvertClothGroupInfo() const {
    PATCHABLE(FittingClothesLogicOfMall::GetConvertClothGroupInfo);
    ClothMap outfit;
    for (int index = 0; index < kParts; ++index) {
        const auto piece = m_CurClothes.find(static_cast<ItemCoustum_2rdType>(index));
        if (piece == m_CurClothes.end()) continue;
        // A tried-on item that the player does not hold is left out, so the result can have fewer
        // parts than the model shows. Its values are the held copy's SingleID, not the item id.
        const ItemDataPtr held = GetEquipItem(piece->second.m_ItemID);
        if (held) outfit[held->GetClothPart()] = held->SingleID();
    }
    return outfit;
}

void FittingClothesLogicOfMall::GetOriginClothItemList(std::vector<uint32_t>& list) const {
    PATCHABLE(FittingClothesLogicOfMall::GetOriginClothItemList, list);
    list.clear();
    // Includes the pieces that a starting suit covers, in part order.
    for (const auto& [part, piece] : m_OriginCloth) list.push_back(piece.m_ItemID);
}

bool FittingClothesLogicOfMall::WasSelfData() const {
    PATCHABLE(FittingClothesLogicOfMall::WasSelfData);
    // Also true before InitData has run, as both fields start as Boy.
    return m_CurType == m_PlayerType;
}

const FittingClothesLogicOfMall::Outfit& FittingClothesLogicOfMall::CurClothes() const {
    SCRIPT_CALLABLE(FittingClothesLogicOfMall::CurClothes);
    // A reference to the live outfit, so later fitting calls change what the caller sees.
    return m_CurClothes;
}

}  // namespace Modules::Client
