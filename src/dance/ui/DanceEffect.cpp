/*
 * Loads one effect bundle from the dance UI folder and hands out copies of its template as scene
 * nodes. Load sets m_loader, which the queries and copies read; without a template there, AddTo
 * and AddSetTo return an empty handle.
 */
#include "dance/ui/DanceEffect.h"

#include "core/utility/SceneObjectExtensionMethods.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"

namespace Modules {

// Both are defined here because the header only declares EffectAssetBundleItem, and destroying the
// unique_ptr needs the full type.
DanceEffect::DanceEffect() = default;
DanceEffect::~DanceEffect() = default;

void DanceEffect::Load(const std::string& name, Action<> done, AssetDecoding decoding) {
    // Loading again replaces the old loader, which is destroyed here.
    m_loader = std::make_unique<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Dance, name);
    m_loader->Load(std::move(done), decoding);
}

void DanceEffect::Destroy() {
    m_loader.reset();
}

bool DanceEffect::IsLoading() const {
    return m_loader && !m_loader->IsLoadComplete();
}

Handle<Node> DanceEffect::Copy(Node& parent) const {
    if (!m_loader || !m_loader->Template) return nullptr;
    return SceneObjectExtensionMethods::AddChild(parent, *m_loader->Template);
}

Handle<Node> DanceEffect::AddTo(Node& parent) const {
    const Handle<Node> effect = Copy(parent);
    if (effect) effect->AddComponent<UIParticlesEffectAutoSort>();
    return effect;
}

Handle<Node> DanceEffect::AddSetTo(Node& parent) const {
    const Handle<Node> set = Copy(parent);
    if (!set) return nullptr;
    for (Node* member : set->Children()) {
        member->SetActive(false);
        member->AddComponent<UIParticlesEffectAutoSort>();
    }
    return set;
}

void DanceEffect::Restart(Handle<Node> effect) {
    if (!effect) return;
    // Activating a node that is already active would change nothing, so it goes off first.
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace Modules
