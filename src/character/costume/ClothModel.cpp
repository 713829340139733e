/*
 * Attaches a clothing model to an avatar and binds its meshes to the avatar's skeleton. Loading
 * has two stages, since the model's bundle brings the config that names the effects. PutOn then
 * grows the swinging bones, binds the meshes and builds the effects, in that order, because each
 * step uses the result of the one before. TakeOff undoes what was added to the avatar but leaves
 * the costume node to the caller.
 */
#include "character/costume/ClothModel.h"

#include "character/Player.h"
#include "character/costume/BoneChains.h"
#include "character/costume/ClothConfigData.h"
#include "character/costume/ClothLoaders.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "engine/base/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/LoadTogether.h"
#include "resources/SkinnedInfo.h"

namespace Modules {
namespace {

using SceneObjectExtensionMethods::AddChild;

const Vec3 kCostumeEuler{270, 0, 0};

/// An effect's meshes that are named like the costume's take over their shape, and so bend with them.
void ShareMeshes(const Node& effect, const Node& costume, const std::string& effectName) {
    // The bones are copied from the costume's meshes, so those must have been through BindBones
    // first. A mesh without a namesake keeps its own shape and bones.
    for (SkinnedMeshRenderer* mesh : effect.GetComponentsInTree<SkinnedMeshRenderer>()) {
        const std::string& name = mesh->GetNode().Name();
        const Handle<Node> namesake = costume.Find(name);
        const auto source = namesake ? namesake->GetComponent<SkinnedMeshRenderer>() : nullptr;
        if (!source) {
            Log::Warning("ClothEffect: {} follows the mesh {}, which the costume lacks", effectName, name);
            continue;
        }
        mesh->mesh = source->mesh;
        mesh->bones = source->bones;
        mesh->rootBone = source->rootBone;
    }
}

}  // namespace

ClothModel::ClothModel(std::string name)
    : m_name(std::move(name)),
      m_clothAsset(MakeOwned<ClothAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Cloth, m_name)) {}

ClothModel::~ClothModel() = default;

void ClothModel::Load(Action<> done, AssetDecoding decoding) {
    m_clothAsset->Load(Bind(this, [this, done, decoding] { LoadEffects(done, decoding); }), decoding);
}

LoadingAssetBundleBase& ClothModel::ModelLoader() const {
    return *m_clothAsset;
}

void ClothModel::LoadEffects(Action<> done, AssetDecoding decoding) {
    std::vector<LoadingAssetBundleBase*> loaders;
    for (const EffectElement& element : Config().Effects) {
        Owned<EffectAssetBundleItem>& loader = m_effectAssets[element.EffectName];
        // Effects may repeat a name: for "glow", "spark", "glow" two loaders are made, and both
        // "glow" elements later build from the same template.
        if (loader) continue;
        loader = MakeOwned<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_Cloth, element.EffectName);
        loaders.push_back(loader.get());
    }
    LoadTogether(loaders, Bind(this, std::move(done)), decoding);
}

bool ClothModel::HasTemplate() const {
    return m_clothAsset->Template != nullptr;
}

const ClothConfigData& ClothModel::Config() const {
    static const ClothConfigData kPlain;
    // Clothing without a config is valid: it gets this empty one, and so has no effects and no
    // swinging bones.
    return m_clothAsset->ClothConfig ? *m_clothAsset->ClothConfig : kPlain;
}

// Needs a loaded template, which is dereferenced unchecked, and a model that is off, since the
// lists are appended to. With effects, LoadEffects must have run as well.
Node& ClothModel::PutOn(Player& owner, bool withEffects) {
    // BindBones, BuildEffect and EffectParent all reach the avatar through this handle.
    m_owner = owner;
    Node& costume = AddChild(owner.ModelRoot(), *m_clothAsset->Template);
    costume.SetName(m_name);
    costume.SetLocalEuler(kCostumeEuler);

    // The chains come before the binding, so that BindBones can find the bones they add by name.
    // An empty root is stored too, and TakeOff skips it.
    for (const SpringBoneElement& chain : Config().SpringBones) m_chainRoots.push_back(GrowBoneChain(owner, chain));
    // Inactive meshes are neither bound nor listed, so they are absent from Meshes and from the
    // avatar's list.
    for (SkinnedMeshRenderer* mesh : costume.GetComponentsInTree<SkinnedMeshRenderer>(Node::Inactive::Skip)) {
        BindBones(*mesh);
        m_allSmr.emplace_back(mesh);
        owner.CostumeSmrList().emplace_back(mesh);
        mesh->nearViewNote = owner.CostumesNearView();
    }
    if (withEffects) {
        for (const EffectElement& element : Config().Effects) BuildEffect(element, costume);
    }
    return costume;
}

// Replaces the mesh's bones with the avatar's, found by the names in the SkinnedInfo called after
// the mesh: a mesh "body" looks for "body_bone". Without that entry the mesh is left as the
// template made it.
void ClothModel::BindBones(SkinnedMeshRenderer& mesh) const {
    const std::string key = mesh.GetNode().Name() + "_bone";
    const auto found = m_clothAsset->SkinnedInfoDics.find(key);
    if (found == m_clothAsset->SkinnedInfoDics.end()) {
        return Log::Warning("setRenderBones warning. can't find render skinned info:{}, cloth asset:{}", key, m_name);
    }

    const SkinnedInfo& info = *found->second;
    const Handle<Node> rootBone = m_owner->GetBone(info.RootBone);
    mesh.rootBone = rootBone ? rootBone : m_owner->GetBone(std::string(Player::BipName));
    mesh.bones.clear();
    // If the second of three names is missing, the list becomes first, root bone, third, and index
    // 2 still means the third bone.
    for (const std::string& name : info.BoneNames) {
        const Handle<Node> bone = m_owner->GetBone(name);
        if (!bone) Log::Warning("setRenderBones warning. can't find cloth bone:{}", name);
        // Vertices name their bones by index, so a missing one must keep its place.
        mesh.bones.push_back(bone ? bone : mesh.rootBone);
    }
}

void ClothModel::BuildEffect(const EffectElement& element, const Node& costume) {
    // A name that LoadEffects never saw makes at() throw; a loader that brought no template just
    // means no effect.
    const std::shared_ptr<Template>& original = m_effectAssets.at(element.EffectName)->Template;
    if (!original) return;

    Node& effect = AddChild(EffectParent(element), *original);
    effect.SetLocalPosition(element.LocalOffset);
    effect.SetLocalEuler(element.LocalEuler);
    ShareMeshes(effect, costume, element.EffectName);
    m_effectList.emplace_back(effect);
}

// Gives a parent in every case: a name that is neither special nor a known bone falls back to the
// model root with a warning.
Handle<Node> ClothModel::EffectParent(const EffectElement& element) const {
    if (element.RootName == "root") return m_owner->ModelRoot();
    if (element.RootName == "Bip002") return m_owner->FootTrans();
    if (const Handle<Node> bone = m_owner->GetBone(element.RootName)) return bone;
    Log::Warning("找不到特效的根节点. effect:{}, root:{}", element.EffectName, element.RootName);
    return m_owner->ModelRoot();
}

void ClothModel::ShowEffects(bool show) {
    for (const Handle<Node>& effect : m_effectList) {
        // An effect hangs on the avatar's nodes, not under the costume, and may have been
        // destroyed along with its parent.
        if (effect) effect->SetActive(show);
    }
}

// Can be called when the model is off or its avatar has gone; the lists are then merely cleared.
// Effects are destroyed here because destroying the costume node would not reach them.
void ClothModel::TakeOff() {
    for (const Handle<Node>& effect : m_effectList) {
        if (effect) effect->Destroy();
    }
    if (m_owner) {
        // The avatar's list is shared with other parts, so just this model's meshes are removed
        // from it.
        for (const Handle<SkinnedMeshRenderer>& mesh : m_allSmr) std::erase(m_owner->CostumeSmrList(), mesh);
        for (const Handle<Node>& root : m_chainRoots) {
            if (root) CutBoneChain(*m_owner, *root);
        }
    }
    m_effectList.clear();
    m_allSmr.clear();
    m_chainRoots.clear();
    m_owner = nullptr;
}

}  // namespace Modules
