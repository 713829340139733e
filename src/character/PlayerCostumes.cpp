// Requests change what is wanted (`m_originCostumeDic`) at once. What is worn (`m_currentCostumeDic`) follows as the
// parts load, and the two agree whenever nothing is loading.
#include "character/Player.h"
#include "character/costume/CharacterVehicle.h"
#include "character/costume/Coverage.h"

namespace Modules {
namespace {

/// A copy, so that the map may change while they are gone through.
template <class Map>
std::vector<Player::Slot> SlotsOf(const Map& map) {
    std::vector<Player::Slot> slots;
    for (const auto& entry : map) slots.push_back(entry.first);
    return slots;
}

}  // namespace

// ---- Requests

void Player::LoadAndPutOnCostume(const std::vector<uint32_t>& items) {
    // Without a model nothing can be loaded, so the ids join the creation data, behind those
    // already there and in their order.
    if (!HasModel()) {
        std::ranges::copy(items, std::back_inserter(m_createData.putonCloths));
        return;
    }
    {
        // Eyes, eyebrows and lips put on together paint the face once.
        const FacePaintingHold hold(*this);
        // The order counts: each request pushes off what is wanted in clashing slots, so of two
        // clashing items the later one stays.
        for (const uint32_t itemID : items) RequestCostume(itemID);
    }
    // This stands outside the block because painting is refused while a hold lasts. Called from
    // `ChangeAllCostume`, it does nothing yet, since the outer hold is still in force there.
    PaintHeldFace();
}

// Records the wish first and loads second. An item that is already wanted ends at
// `ChangeCostumeData`, so a repeated request starts no second load. A body part needs no loading
// and goes on at once.
void Player::RequestCostume(uint32_t itemID) {
    const std::optional<Slot> type = CostumeBase::SlotOf(itemID);
    if (!type || !HasModel()) return;
    if (type == Slot::Vehicle && !m_createData.loadVehicle) return;
    if (!ChangeCostumeData(*type, itemID)) return;
    if (IsDefaultCloth(*type, itemID)) return PutOnOneCostume(m_defaultClothDic.at(*type));

    const std::shared_ptr<CostumeBase> part = CostumeBase::Create(itemID, PlayerSex());
    // The part is listed before its load begins, because `OnLoadOneCostumeComplete` looks for
    // finished parts in this list and would miss one that finished immediately.
    m_loadCostumeList.push_back(part);
    part->BeginLoad(Bind(this, &Player::OnLoadOneCostumeComplete), Decoding());
}

void Player::PutOffOneCostume(Slot type) {
    if (!HasModel()) {
        std::erase_if(m_createData.putonCloths,
                      [type](uint32_t itemID) { return CostumeBase::SlotOf(itemID) == type; });
        return;
    }
    // The wish changes even if the item is still loading; `AdmitLoadedPart` then turns it away
    // when it arrives. What is worn in the slot comes off at once.
    WantBodyPartsInstead(type);
    TakeOffItem(type);
}

void Player::PutOffAllCostume() {
    ChangeAllCostume({}, {});
}

// Brings the avatar to exactly this outfit over its body parts. Items that are in both the old and
// the new outfit stay on and are not loaded again.
void Player::ChangeAllCostume(const std::vector<uint16_t>& repaintIds, const std::vector<uint32_t>& items) {
    const std::vector<uint32_t> outfit = Outfit(repaintIds, items);
    if (!HasModel()) {
        m_createData.putonCloths = outfit;
        return;
    }

    const auto isInOutfit = [&](uint32_t itemID) { return std::ranges::count(outfit, itemID) > 0; };
    for (const Slot type : SlotsOf(m_originCostumeDic)) {
        // `at` is sure to find each slot of the copied list: `WantBodyPartsInstead` erases only
        // the slot it is given, and otherwise just adds or overwrites entries.
        if (!isInOutfit(m_originCostumeDic.at(type))) WantBodyPartsInstead(type);
    }
    {
        const FacePaintingHold hold(*this);
        // Body parts meet this condition too, as `Outfit` leaves them out, but `TakeOffItem` keeps
        // them on.
        TakeOffItemsWhere([&](const CostumeBase& part) { return !isInOutfit(part.ItemID()); });
        LoadAndPutOnCostume(outfit);
    }
    PaintHeldFace();
}

/// The changed body parts and then the items, without those that a later one would push off.
std::vector<uint32_t> Player::Outfit(const std::vector<uint16_t>& repaintIds,
                                     const std::vector<uint32_t>& items) const {
    std::vector<uint32_t> layers;
    std::ranges::transform(repaintIds, std::back_inserter(layers), ItemOfBodyPart);
    std::ranges::copy(items, std::back_inserter(layers));

    std::vector<uint32_t> outfit;
    std::vector<Slot> taken;
    // Going backwards lets the later layer win. With layers A, B, C where only A and C clash, C
    // and B are taken, A is skipped, and the result is B, C in the order given.
    for (auto itemID = layers.rbegin(); itemID != layers.rend(); ++itemID) {
        const std::optional<Slot> type = CostumeBase::SlotOf(*itemID);
        if (!type || std::ranges::any_of(taken, [&](Slot other) { return Coverage::Clash(*type, other); })) continue;
        taken.push_back(*type);
        // A default body part still claims its slot, and so drops earlier items that clash with
        // it, but it needs no request of its own.
        if (!IsDefaultCloth(*type, *itemID)) outfit.insert(outfit.begin(), *itemID);
    }
    return outfit;
}

// ---- What is wanted

bool Player::ChangeCostumeData(Slot type, uint32_t itemID) {
    if (IsWanted(type, itemID)) return false;

    for (const Slot other : SlotsOf(m_originCostumeDic)) {
        if (!Coverage::Clash(type, other)) continue;
        // A clashing item is given up as a whole. The slots it leaves bare then get their body
        // parts back, before the new item is entered below.
        Unwant(other);
        for (const Slot bare : Coverage::Bared(other, type)) WantBodyPart(bare);
    }
    m_originCostumeDic[type] = itemID;
    ChangeCostumesAnimType(itemID, true);
    return true;
}

bool Player::IsWanted(Slot type, uint32_t itemID) const {
    const auto wanted = m_originCostumeDic.find(type);
    return wanted != m_originCostumeDic.end() && wanted->second == itemID;
}

void Player::Unwant(Slot type) {
    const auto wanted = m_originCostumeDic.find(type);
    if (wanted == m_originCostumeDic.end()) return;
    // The id is read before the erasure, which makes `wanted` invalid.
    const uint32_t itemID = wanted->second;
    m_originCostumeDic.erase(wanted);
    ChangeCostumesAnimType(itemID, false);
}

void Player::WantBodyPart(Slot type) {
    if (m_defaultClothDic.contains(type)) m_originCostumeDic[type] = m_defaultClothDic.at(type)->ItemID();
}

// Does nothing for a slot in which nothing is wanted. Unwanting has to come first: for a slot with
// a body part of its own, the other order would erase the entry just made.
void Player::WantBodyPartsInstead(Slot type) {
    if (!m_originCostumeDic.contains(type)) return;
    Unwant(type);
    for (const Slot bare : BodyPartsUnder(type)) WantBodyPart(bare);
}

// ---- Body parts

bool Player::IsDefaultCloth(Slot type, uint32_t itemID) const {
    const auto bodyPart = m_defaultClothDic.find(type);
    return bodyPart != m_defaultClothDic.end() && bodyPart->second->ItemID() == itemID;
}

std::vector<Player::Slot> Player::BodyPartsUnder(Slot type) const {
    // Slots from `Coverage::Of` that have no body part do no harm, since `WantBodyPart` and
    // `WearBodyPart` pass over them.
    return m_defaultClothDic.contains(type) ? std::vector{type} : Coverage::Of(type);
}

void Player::PutOnBodyParts() {
    for (const Slot type : SlotsOf(m_defaultClothDic)) {
        // Once an unwearable part is erased, the two calls below find no body part for the slot
        // and do nothing.
        if (!m_defaultClothDic.at(type)->IsWearable()) m_defaultClothDic.erase(type);
        WantBodyPart(type);
        WearBodyPart(type);
    }
}

// ---- What is worn

void Player::OnLoadOneCostumeComplete() {
    if (!HasModel()) return;

    {
        const FacePaintingHold hold(*this);
        // Going from the back keeps the remaining indexes valid after an erasure: with three
        // parts, removing index 2 leaves 0 and 1 where they were.
        for (size_t index = m_loadCostumeList.size(); index-- > 0;) {
            // This copy keeps the part alive once the list has let go of it.
            const std::shared_ptr<CostumeBase> part = m_loadCostumeList[index];
            if (!part->IsLoadComplete()) continue;
            m_loadCostumeList.erase(m_loadCostumeList.begin() + index);
            AdmitLoadedPart(part);
        }
        // A request that was withdrawn or has failed leaves behind what it was going to push off.
        if (!IsLoadingCostumes()) {
            TakeOffItemsWhere([this](const CostumeBase& part) { return !IsWanted(part.ItemType(), part.ItemID()); });
        }
    }
    PaintHeldFace();
    OnCostumesLoaded();
    // The flag is cleared only when nothing is loading any more, so the report is neither lost to
    // an earlier part nor sent twice.
    if (!IsLoadingCostumes() && std::exchange(m_reportsWhenDressed, false)) ReportLoaded();
}

// Drops a part that is no longer wanted or is already worn. Requests for A, B and A again load A
// twice; whichever copy is admitted first is worn, and the other ends here. A part that failed
// gives its slot back to the body parts.
void Player::AdmitLoadedPart(const std::shared_ptr<CostumeBase>& part) {
    const CostumeBase* worn = WornIn(part->ItemType());
    if (!IsWanted(part->ItemType(), part->ItemID()) || (worn && worn->ItemID() == part->ItemID())) return;
    if (!part->IsWearable()) return WantBodyPartsInstead(part->ItemType());
    PutOnOneCostume(part);
}

void Player::PutOnOneCostume(const std::shared_ptr<CostumeBase>& part) {
    std::vector<Slot> bared;
    for (const Slot worn : SlotsOf(m_currentCostumeDic)) {
        if (!Coverage::Clash(worn, part->ItemType())) continue;
        Shed(worn);
        std::ranges::copy(Coverage::Bared(worn, part->ItemType()), std::back_inserter(bared));
    }
    // Body parts go on only after every clashing part is off, and the new part comes last.
    for (const Slot type : bared) WearBodyPart(type);
    Wear(part);
    if (part->Costume() == CostumeType::Cloth) RefitSocks();
}

void Player::TakeOffItem(Slot type) {
    const CostumeBase* worn = WornIn(type);
    if (!worn || IsDefaultCloth(type, worn->ItemID())) return;

    // The kind is read before `Shed`, which may destroy the item that `worn` points to.
    const CostumeType kind = worn->Costume();
    Shed(type);
    for (const Slot bare : BodyPartsUnder(type)) WearBodyPart(bare);
    if (kind == CostumeType::Cloth) RefitSocks();
}

void Player::TakeOffItemsWhere(const std::function<bool(const CostumeBase&)>& condition) {
    for (const Slot type : SlotsOf(m_currentCostumeDic)) {
        // `WornIn` cannot be null here, because `TakeOffItem` empties no slot but its own.
        if (condition(*WornIn(type))) TakeOffItem(type);
    }
}

void Player::Wear(const std::shared_ptr<CostumeBase>& part) {
    m_currentCostumeDic[part->ItemType()] = part;
    // This pointer does not own the vehicle; `m_currentCostumeDic` does, which is why `Shed`
    // clears both together.
    if (part->ItemType() == Slot::Vehicle) m_wornVehicle = dynamic_cast<CharacterVehicle*>(part.get());
    if (part->Costume() != CostumeType::Vehicle) return part->PutOn(*this);
    // On foot the vehicle counts as worn but is not put on; `RideOnVehicle` does that later.
    if (!m_isRideOnVehicle) return;
    part->PutOn(*this);
    // The rider's pose comes with the vehicle, which may arrive long after its animations were offered.
    NeedCheckAnim = true;
}

void Player::WearBodyPart(Slot type) {
    if (m_defaultClothDic.contains(type)) Wear(m_defaultClothDic.at(type));
}

/// An item ends here; a body part lives on in `m_defaultClothDic`.
void Player::Shed(Slot type) {
    // Something must be worn in the slot. It is put off before the erasure, which may destroy it.
    WornIn(type)->PutOff();
    m_currentCostumeDic.erase(type);
    if (type == Slot::Vehicle) m_wornVehicle = nullptr;
}

/// Socks bind afresh to the bones of the clothes and shoes that are on now.
void Player::RefitSocks() {
    CostumeBase* socks = WornIn(Slot::Socks);
    if (!socks) return;
    socks->PutOff();
    socks->PutOn(*this);
}

CostumeBase* Player::WornIn(Slot type) const {
    const auto worn = m_currentCostumeDic.find(type);
    return worn == m_currentCostumeDic.end() ? nullptr : worn->second.get();
}

CharacterVehicle* Player::WornVehicle() const {
    return m_wornVehicle;
}

// The wanted vehicle, worn or still loading, so the caller may get one that is not ready. While a
// new vehicle loads, the old one that is still worn is passed over.
CharacterVehicle* Player::CurrentVehicle() const {
    CharacterVehicle* worn = WornVehicle();
    if (worn && IsWanted(Slot::Vehicle, worn->ItemID())) return worn;

    for (const std::shared_ptr<CostumeBase>& part : m_loadCostumeList) {
        if (IsWanted(Slot::Vehicle, part->ItemID())) return dynamic_cast<CharacterVehicle*>(part.get());
    }
    return nullptr;
}

CharacterVehicle* Player::RiddenVehicle() const {
    CharacterVehicle* vehicle = CurrentVehicle();
    // A vehicle that is still loading is not put on, so this is null during a change of vehicles.
    return vehicle && vehicle->IsPutOn() ? vehicle : nullptr;
}

}  // namespace Modules
