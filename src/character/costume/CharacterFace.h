/// Eyes, eyebrows, lips or face details: a picture that the avatar paints on its face.
#pragma once

#include "character/costume/CostumeBase.h"
#include "resources/loaders/ImageLoaders.h"

namespace Modules {

class CharacterFace final : public CostumeBase {
public:
    CharacterFace() : CostumeBase(CostumeType::Cloth) {}

    /// Null for a base face.
    std::shared_ptr<Texture> Picture() const { return m_partAsset ? m_partAsset->TexObject : nullptr; }
    void ChangeSkinColor() override;

private:
    void Load() override;
    bool HasAssets() const override;
    void Destroy() override { m_partAsset.reset(); }
    Handle<Node> OnPutOn(Player& owner) override;
    void OnPutOff() override;

    Owned<ImageAssetBundleItem> m_partAsset;
};

}  // namespace Modules
