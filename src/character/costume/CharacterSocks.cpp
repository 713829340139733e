/*
 * Lays two pictures over the avatar's skin and, for some items, adds a cloth model with effects.
 * Load fetches the pictures and the model's bundle together, LoadEffects follows with what the
 * model's config names, and FinishLoad ends both paths. Taking the part off undoes the model and
 * the skin texture separately.
 */
#include "character/costume/CharacterSocks.h"

#include "character/Player.h"
#include "data/tables/Config_t_equip.h"
#include "resources/LoadTogether.h"

namespace Modules {

void CharacterSocks::Load() {
    // The table names either the picture, or a model after which the picture is named.
    const std::string& name = EquipConfig().f_Model;
    // "t_a" gives the pictures "t_a" and "t_a_a" and no model; "b" gives the model "b" with the
    // pictures "t_b" and "t_b_a".
    const bool isEntity = !name.starts_with("t_");
    const std::string imageName = isEntity ? "t_" + name : name;

    if (isEntity) m_model = MakeOwned<ClothModel>(name);
    m_imageAsset = MakeOwned<ImageAssetBundleItem>(ImageAssetBundleHelp::ModelTexture, imageName);
    m_imageAlphaAsset = MakeOwned<ImageAssetBundleItem>(ImageAssetBundleHelp::ModelTexture, imageName + "_a");
    std::vector<LoadingAssetBundleBase*> loaders{m_imageAsset.get(), m_imageAlphaAsset.get()};
    if (m_model) loaders.push_back(&m_model->ModelLoader());
    LoadTogether(loaders, Bind(this, &CharacterSocks::LoadEffects), Decoding());
}

void CharacterSocks::LoadEffects() {
    if (!m_model) return FinishLoad();
    // This has to wait for the model's bundle, because the config in it lists the effects.
    m_model->LoadEffects(Bind(this, &CharacterSocks::FinishLoad), Decoding());
}

bool CharacterSocks::HasAssets() const {
    return m_imageAsset->TexObject && m_imageAlphaAsset->TexObject && (!m_model || m_model->HasTemplate());
}

void CharacterSocks::Destroy() {
    m_imageAsset.reset();
    m_imageAlphaAsset.reset();
    m_model.reset();
}

Handle<Node> CharacterSocks::OnPutOn(Player& owner) {
    owner.ChangeSkinTexture(m_imageAsset->TexObject, m_imageAlphaAsset->TexObject);
    if (!m_model) return nullptr;
    return m_model->PutOn(owner, EquipConfig().f_CanEffect);
}

void CharacterSocks::OnPutOff() {
    // The model's lists are dropped even when the avatar has gone; the call on the owner below
    // needs the check.
    if (m_model) m_model->TakeOff();
    if (IsPutOn()) Owner()->ChangeSkinTexture(nullptr, nullptr);
}

void CharacterSocks::ChangeCostumesEffectState() {
    if (IsPutOn() && m_model) m_model->ShowEffects(!Owner()->IsHideEffect());
}

}  // namespace Modules
