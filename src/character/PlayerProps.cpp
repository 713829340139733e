/*
 * Hangs props on the avatar and handles getting on and off its vehicle. Card props and action
 * props share `m_cardItemObj`, so there is one at a time and a new one replaces the old. Riding
 * sets a flag that `Wear` also reads, so a vehicle that arrives later is put on then.
 */
#include "character/Player.h"
#include "character/costume/CharacterVehicle.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_check_camera.h"
#include "engine/animation/ClipPlayer.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {
namespace {

const Vec3 kDefaultPetCarryPos{0.8f, 0, -1.5f};

/// "Bip001 R Hand" for "fan@Bip001_R_Hand"; empty for a name without '@'.
std::string BoneOfProp(std::string_view name) {
    // The last '@' counts, so "a@b@Bip001_Head" gives "Bip001 Head".
    const size_t at = name.rfind('@');
    if (at == std::string_view::npos) return {};

    std::string bone(name.substr(at + 1));
    std::ranges::replace(bone, '_', ' ');
    return bone;
}

}  // namespace

// ---- Props

void Player::LoadCardAnimationItem(const std::shared_ptr<Template>& prop, std::string_view name,
                                   std::string_view animName) {
    // The old prop goes even if there is no new one to hang.
    DestroyCardAnimationItem();
    if (!prop || !HasModel()) return;

    const Handle<Node> bone = GetBone(BoneOfProp(name));
    // A name without '@' or with an unknown bone hangs the prop on the model's root.
    HangProp(*prop, bone ? bone : ModelRoot());
    const Handle<ClipPlayer> propAnim = m_cardItemObj->GetComponent<ClipPlayer>();
    if (propAnim && !animName.empty()) propAnim->Play(animName);
}

void Player::LoadActionItem(const std::string& name, Action<> loadFinished) {
    DestroyCardAnimationItem();
    m_actionItemAsset = MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Item, name);
    const auto hang = Bind(this, [this, loadFinished] {
        // `loadFinished` is called even if the asset brought no template or the model has gone, so
        // a caller that waits is not left hanging.
        if (m_actionItemAsset->Template && HasModel()) HangProp(*m_actionItemAsset->Template, ModelRoot());
        loadFinished();
    });
    m_actionItemAsset->Load(hang, Decoding());
}

void Player::HangProp(const Template& prop, Handle<Node> parent) {
    // Needed here as well, since another prop may have been hung while this one was loading.
    DestroyCardAnimationItem();
    m_cardItemObj = SceneObjectExtensionMethods::AddChild(parent, prop);
    m_cardItemObj->SetActive(true);
}

void Player::DestroyCardAnimationItem() {
    if (m_cardItemObj) m_cardItemObj->Destroy();
}

// ---- Riding

void Player::RideOnVehicle() {
    m_isRideOnVehicle = true;
    NeedCheckAnim = true;
    // Without a worn vehicle only the flag is set, and `Wear` puts the vehicle on when it comes.
    if (CharacterVehicle* vehicle = WornVehicle()) vehicle->PutOn(*this);
}

void Player::RideDownVehicle() {
    m_isRideOnVehicle = false;
    NeedCheckAnim = true;
    if (CharacterVehicle* vehicle = WornVehicle()) vehicle->PutOff();
}

Vec3 Player::GetPetCarryPos() const {
    const CharacterVehicle* vehicle = WornVehicle();
    if (!vehicle || !vehicle->IsPutOn()) return kDefaultPetCarryPos;

    const auto row = Config_t_check_camera::Instance()->GetConfig(vehicle->ItemID());
    // An offset of zero in the table counts as not set and gives the default position.
    return row && row->petOffsetV3 != Vec3(0) ? row->petOffsetV3 : kDefaultPetCarryPos;
}

}  // namespace Modules
