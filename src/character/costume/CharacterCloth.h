/// Hair, clothes, shoes or gloves, together with whatever skin they leave bare.
#pragma once

#include "character/costume/ClothModel.h"
#include "character/costume/CostumeBase.h"

namespace Modules {

class CharacterCloth final : public CostumeBase {
public:
    /// Begins the names of meshes that slosh.
    static constexpr std::string_view LiquidName = "water_";

    CharacterCloth() : CostumeBase(CostumeType::Cloth) {}

    void ChangeSkinColor() override;
    void ChangeSkinTexture() override;
    void ChangeCostumesEffectState() override;
    bool GetCostumeSmr(std::vector<Handle<SkinnedMeshRenderer>>& skins,
                       std::vector<Handle<SkinnedMeshRenderer>>& bases) const override;

private:
    void Load() override;
    bool HasAssets() const override { return m_model->HasTemplate(); }
    void Destroy() override { m_model.reset(); }
    Handle<Node> OnPutOn(Player& owner) override;
    void OnPutOff() override;

    /// None while the part is off.
    std::vector<SkinnedMeshRenderer*> MeshesWith(std::string_view shaderName) const;

    Owned<ClothModel> m_model;
};

}  // namespace Modules
