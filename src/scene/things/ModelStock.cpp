/*
 * Keeps one loader and one queue of hidden spares for each kind; Take draws from the front and
 * Return adds to the back.
 */
#include "scene/things/ModelStock.h"

#include "engine/assets/Template.h"

namespace Modules {

void ModelStock::AddKind(uint8_t id, const std::string& modelName, std::vector<LoadingAssetBundleBase*>& loaders) {
    Kind& kind = m_kinds[id];
    if (kind.asset) return;
    kind.asset = MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Item, modelName);
    loaders.push_back(kind.asset.get());
}

Handle<Node> ModelStock::Take(uint8_t id, Node& parent, const Vec3& localPosition) {
    const auto entry = m_kinds.find(id);
    if (entry == m_kinds.end() || !entry->second.asset->Template) return nullptr;
    Kind& kind = entry->second;
    // The copy starts inactive and is shown only once its parent, position and rotation are set,
    // so a reused model does not appear at its last place.
    if (kind.spares.empty()) kind.spares.push_back(InstantiateInactive(kind.asset->Template->Root(), parent));

    Node& model = *kind.spares.front();
    kind.spares.pop_front();
    model.SetParent(parent);
    model.SetLocalPosition(localPosition);
    model.SetLocalEuler(Vec3(0));
    model.SetActive(true);
    return model;
}

void ModelStock::Return(uint8_t id, Node& model) {
    model.SetActive(false);
    // `at` throws for an id that AddKind has not seen.
    m_kinds.at(id).spares.push_back(model);
}

}  // namespace Modules
