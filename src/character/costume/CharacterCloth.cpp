/*
 * Puts a skinned clothing model on the avatar and keeps its bare-skin meshes in the avatar's
 * colour and texture. Load builds the ClothModel and ends in FinishLoad; OnPutOn then attaches the
 * model and applies the current skin at once. Later skin changes and mesh queries go through
 * MeshesWith, which picks meshes by shader name and yields nothing while the part is off.
 */
#include "character/costume/CharacterCloth.h"

#include "character/Player.h"
#include "core/effects/LiquidEffect.h"
#include "data/tables/Config_t_equip.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Modules {
namespace {

constexpr std::string_view kSkinShader = "Merrow/Merrow-Skin";
constexpr std::string_view kClothShader = "Merrow/Merrow-Base";

}  // namespace

void CharacterCloth::Load() {
    m_model = MakeOwned<ClothModel>(EquipConfig().f_Model);
    m_model->Load(Bind(this, &CharacterCloth::FinishLoad), Decoding());
}

Handle<Node> CharacterCloth::OnPutOn(Player& owner) {
    Node& costume = m_model->PutOn(owner, EquipConfig().f_CanEffect);
    for (const Handle<SkinnedMeshRenderer>& mesh : m_model->Meshes()) {
        if (mesh->GetNode().Name().starts_with(LiquidName)) mesh->GetNode().AddComponent<LiquidEffect>();
    }
    // This already finds meshes, because CostumeBase::PutOn sets the owner before it calls
    // OnPutOn.
    ChangeSkinColor();
    ChangeSkinTexture();
    return costume;
}

void CharacterCloth::OnPutOff() {
    // There is no model yet when a part is cleared before its load has begun.
    if (m_model) m_model->TakeOff();
}

void CharacterCloth::ChangeSkinColor() {
    for (SkinnedMeshRenderer* skin : MeshesWith(kSkinShader)) {
        skin->properties.SetColor(Player::BlockColorName, Owner()->SkinColor());
    }
}

void CharacterCloth::ChangeSkinTexture() {
    for (SkinnedMeshRenderer* skin : MeshesWith(kSkinShader)) {
        // Skin meshes whose material has another name take the colour but keep their own texture.
        if (skin->SharedMaterial()->Name() != Player::SkinSmrName(Sex())) continue;
        skin->properties.SetTexture(Player::SkinTextureName, Owner()->SkinTexture());
        skin->properties.SetTexture(Player::SkinAlphaTextureName, Owner()->SkinAlphaTexture());
    }
}

void CharacterCloth::ChangeCostumesEffectState() {
    if (IsPutOn()) m_model->ShowEffects(!Owner()->IsHideEffect());
}

bool CharacterCloth::GetCostumeSmr(std::vector<Handle<SkinnedMeshRenderer>>& skins,
                                   std::vector<Handle<SkinnedMeshRenderer>>& bases) const {
    const std::vector<SkinnedMeshRenderer*> bareSkin = MeshesWith(kSkinShader);
    std::ranges::copy(bareSkin, std::back_inserter(skins));
    std::ranges::copy(MeshesWith(kClothShader), std::back_inserter(bases));
    return !bareSkin.empty();
}

std::vector<SkinnedMeshRenderer*> CharacterCloth::MeshesWith(std::string_view shaderName) const {
    if (!IsPutOn()) return {};

    std::vector<SkinnedMeshRenderer*> meshes;
    for (const Handle<SkinnedMeshRenderer>& mesh : m_model->Meshes()) {
        // An empty handle or a mesh without a material is passed over, so callers can use the
        // returned pointers unchecked.
        const std::shared_ptr<Material> material = mesh ? mesh->SharedMaterial() : nullptr;
        if (material && material->ShaderName() == shaderName) meshes.push_back(mesh.Get());
    }
    return meshes;
}

}  // namespace Modules
