/// Socks: two pictures that become the avatar's skin, and for some a model as well.
#pragma once

#include "character/costume/ClothModel.h"
#include "character/costume/CostumeBase.h"
#include "resources/loaders/ImageLoaders.h"

namespace Modules {

class CharacterSocks final : public CostumeBase {
public:
    CharacterSocks() : CostumeBase(CostumeType::Equip) {}

    void ChangeCostumesEffectState() override;

private:
    void Load() override;
    /// Those of the model, once pictures and model are in.
    void LoadEffects();
    bool HasAssets() const override;
    void Destroy() override;
    Handle<Node> OnPutOn(Player& owner) override;
    void OnPutOff() override;

    Owned<ImageAssetBundleItem> m_imageAsset;
    Owned<ImageAssetBundleItem> m_imageAlphaAsset;
    /// Null for socks that are only painted on.
    Owned<ClothModel> m_model;
};

}  // namespace Modules
