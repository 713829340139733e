/*
 * Chooses the class for a wearable item and runs the life that all parts share: load, put on, take
 * off, return to the pool. BeginLoad starts the subclass's Load, which ends in FinishLoad and the
 * waiting callback. PutOn and PutOff wrap the subclass hooks, and m_owner alone marks a part as
 * worn.
 */
#include "character/costume/CostumeBase.h"

#include "character/Player.h"
#include "character/costume/CharacterCloth.h"
#include "character/costume/CharacterEquip.h"
#include "character/costume/CharacterFace.h"
#include "character/costume/CharacterSkin.h"
#include "character/costume/CharacterSocks.h"
#include "character/costume/CharacterVehicle.h"
#include "data/tables/Config_t_equip.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"

namespace Modules {
namespace {

// The order of the tests matters: skin, face parts and socks are settled before the comparison
// with Gloves, so they keep their own classes even when used as a body part.
Pooled<CostumeBase> AcquireFor(ItemCoustum_2rdType slot, CostumeBase::Use use) {
    using enum ItemCoustum_2rdType;
    if (slot == Skin) return ReferencePool::Acquire<CharacterSkin>();
    if (IsFacePart(slot)) return ReferencePool::Acquire<CharacterFace>();
    if (slot == Socks) return ReferencePool::Acquire<CharacterSocks>();
    if (slot <= Gloves || use == CostumeBase::Use::BodyPart) return ReferencePool::Acquire<CharacterCloth>();
    if (slot == Vehicle) return ReferencePool::Acquire<CharacterVehicle>();
    return ReferencePool::Acquire<CharacterEquip>();
}

}  // namespace

std::optional<ItemCoustum_2rdType> CostumeBase::SlotOf(uint32_t itemID) {
    if (itemID == 0) return std::nullopt;
    const auto item = Config_t_item::Instance()->GetConfig(itemID);
    if (item && Config_t_equip::Instance()->GetConfig(itemID)) return item->Part();
    Log::Warning("Item {} cannot be worn: it has no row in {}", itemID, item ? "t_equip" : "t_item");
    return std::nullopt;
}

std::shared_ptr<CostumeBase> CostumeBase::Create(uint32_t itemID, SexType sexType, Use use) {
    // Callers must have made sure that SlotOf gives a slot; without one, value() throws.
    Pooled<CostumeBase> part = AcquireFor(SlotOf(itemID).value(), use);
    part->Init(itemID, sexType);
    return part;
}

void CostumeBase::Init(uint32_t itemID, SexType sexType) {
    m_itemID = itemID;
    m_sex = sexType;
    m_equipConfig = Config_t_equip::Instance()->GetConfig(itemID);
    m_itemType = Config_t_item::Instance()->GetConfig(itemID)->Part();
}

void CostumeBase::Clear() {
    // Taking the part off comes first, because OnPutOff still uses the model that Destroy drops.
    // The rest resets the state for the next item served by this pooled object.
    PutOff();
    Destroy();
    m_loading = Loading::NotBegun;
    m_decoding = AssetDecoding::InTheCall;
    m_loadCallback = nullptr;
    m_equipConfig = nullptr;
}

const Item_t_equip& CostumeBase::EquipConfig() const {
    return *m_equipConfig;
}

void CostumeBase::BeginLoad(Action<> callback, AssetDecoding decoding) {
    if (IsLoadComplete()) return callback();

    m_loadCallback = std::move(callback);
    if (m_loading != Loading::NotBegun) return;
    // Set before Load, which can reach FinishLoad within the call, as a base face does; set
    // afterwards, it would overwrite Complete.
    m_loading = Loading::Running;
    m_decoding = decoding;
    Load();
}

void CostumeBase::FinishLoad() {
    m_loading = Loading::Complete;
    if (!HasAssets()) Log::Warning("Item {} cannot be worn: its assets are missing or unusable", m_itemID);
    // The member is emptied before the callback runs, so a callback is called at most once and may
    // itself change the part.
    std::exchange(m_loadCallback, nullptr)();
}

void CostumeBase::PutOn(Player& owner) {
    if (IsPutOn() || !IsWearable() || !owner.HasModel()) return;

    // The owner is set before the hook, since the hooks rely on IsPutOn and Owner.
    m_owner = owner;
    m_costumeObj = OnPutOn(owner);
    ChangeCostumesEffectState();
}

void CostumeBase::PutOff() {
    // The hook runs while owner and node are still there, so that it can undo its changes to the
    // avatar.
    OnPutOff();
    if (m_costumeObj) m_costumeObj->Destroy();
    m_owner = nullptr;
}

bool CostumeBase::GetCostumeSmr(std::vector<Handle<SkinnedMeshRenderer>>&,
                                std::vector<Handle<SkinnedMeshRenderer>>&) const {
    return false;
}

}  // namespace Modules
