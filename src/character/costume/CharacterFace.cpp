/*
 * Loads a face picture, unless the item is a base face, and hands the part itself to the avatar,
 * which does the painting; the part has no node of its own.
 */
#include "character/costume/CharacterFace.h"

#include "character/Player.h"
#include "data/tables/Config_t_equip.h"

namespace Modules {

void CharacterFace::Load() {
    if (Player::IsFaceBase(ItemID())) return FinishLoad();

    m_partAsset = MakeOwned<ImageAssetBundleItem>(ImageAssetBundleHelp::ModelTexture, EquipConfig().f_Model);
    m_partAsset->Load(Bind(this, &CharacterFace::FinishLoad), Decoding());
}

bool CharacterFace::HasAssets() const {
    return Player::IsFaceBase(ItemID()) || Picture();
}

Handle<Node> CharacterFace::OnPutOn(Player& owner) {
    owner.PutOnFace(*this);
    return nullptr;
}

void CharacterFace::OnPutOff() {
    // The owner is still set here, because CostumeBase::PutOff clears it after this call.
    if (IsPutOn()) Owner()->PutOffFace(*this);
}

void CharacterFace::ChangeSkinColor() {
    if (IsPutOn()) Owner()->ChangeFaceColor();
}

}  // namespace Modules
