/// The model of a piece of clothing: meshes that bend with the avatar's bones, bones that swing, and effects.
#pragma once

#include <map>
#include <vector>

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "resources/LoadingAssetBundleBase.h"

class ClothAssetBundleItem;
class LoadingAssetBundleBase;
class EffectAssetBundleItem;
namespace Engine {
class SkinnedMeshRenderer;
}

namespace Modules {

class ClothConfigData;
class Player;
struct EffectElement;

class ClothModel final : public Object {
public:
    explicit ClothModel(std::string name);
    ~ClothModel() override;

    /// The model, and then the effects that it names.
    void Load(Action<> done, AssetDecoding decoding = AssetDecoding::InTheCall);
    /// The same in two steps, for a part that loads the model together with other things.
    LoadingAssetBundleBase& ModelLoader() const;
    void LoadEffects(Action<> done, AssetDecoding decoding = AssetDecoding::InTheCall);
    bool HasTemplate() const;

    /// Gives the node that holds the meshes, which the caller destroys after `TakeOff`.
    Node& PutOn(Player& owner, bool withEffects);
    void TakeOff();

    void ShowEffects(bool show);
    /// Empty while the model is off.
    const std::vector<Handle<SkinnedMeshRenderer>>& Meshes() const { return m_allSmr; }

private:
    const ClothConfigData& Config() const;
    void BindBones(SkinnedMeshRenderer& mesh) const;
    void BuildEffect(const EffectElement& element, const Node& costume);
    Handle<Node> EffectParent(const EffectElement& element) const;

    std::string m_name;
    Owned<ClothAssetBundleItem> m_clothAsset;
    std::map<std::string, Owned<EffectAssetBundleItem>> m_effectAssets;

    Handle<Player> m_owner;
    /// A root is gone when another part has grown a chain of the same name.
    std::vector<Handle<Node>> m_chainRoots;
    std::vector<Handle<SkinnedMeshRenderer>> m_allSmr;
    std::vector<Handle<Node>> m_effectList;
};

}  // namespace Modules
