/*
 * Loads a model asset, instantiates it under the parent node and tears both down again.
 * `LoadAsset` stores the callback, `LoadAssetComplete` builds the model, and `ReportLoaded`, left
 * to the derived class to call, runs the callback.
 */
#include "character/CharacterBase.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {

CharacterBase::CharacterBase(std::string_view assetPath, std::string assetName, Handle<Node> parent)
    : m_parent(parent), m_assetPath(assetPath), m_assetName(std::move(assetName)) {}

CharacterBase::~CharacterBase() {
    CharacterBase::Destroy();
}

void CharacterBase::LoadAsset(Action<> callback) {
    if (HasModel()) return callback();

    // Stored before `Load`, which may complete within the call.
    m_loadCallback = std::move(callback);
    m_modelAsset = MakeOwned<ModelAssetBundleItem>(m_assetPath, m_assetName);
    m_modelAsset->Load(Bind(this, &CharacterBase::LoadAssetComplete), m_decoding);
}

void CharacterBase::LoadAssetComplete() {
    if (!m_modelAsset->Template) return Log::Error("There is no model in {}", m_modelAsset->FullPath());

    m_modelRoot = m_modelAsset->Template->Instantiate(m_parent);
    m_modelRoot->SetLocalPosition(Vec3(0));
    if (m_parent) m_modelRoot->SetLayerOfTree(m_parent->Layer());
}

void CharacterBase::ReportLoaded() {
    std::exchange(m_loadCallback, nullptr)();
}

void CharacterBase::Destroy() {
    // Comes first, so that a load still in progress does not call back into a half-destroyed
    // character.
    Retire();
    if (m_modelRoot) m_modelRoot->Destroy();
    m_modelAsset.reset();
}

}  // namespace Modules
