/// What avatars and pets share: a model that is loaded once, ticked by its owner, and destroyed.
#pragma once

#include <string>

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "resources/LoadingAssetBundleBase.h"

class ModelAssetBundleItem;

namespace Modules {

class CharacterBase : public Object {
public:
    ~CharacterBase() override;

    /// `callback` may run inside this call. It also runs when the model cannot be loaded, and `HasModel` is false then.
    virtual void LoadAsset(Action<> callback = {});
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    /// From here on the character counts as gone: handles to it are empty, and its callbacks are dropped.
    virtual void Destroy();

    /// For an owner that waits for the callbacks: the models, clips and pictures that the character's loads read are
    /// decoded on other threads, and the loads complete in a later frame, rather than holding up the one that asks.
    void DecodeOffTheFrame() { m_decoding = AssetDecoding::OffTheFrame; }
    AssetDecoding Decoding() const { return m_decoding; }

    bool HasModel() const { return static_cast<bool>(m_modelRoot); }
    Handle<Node> ModelRoot() const { return m_modelRoot; }

protected:
    CharacterBase(std::string_view assetPath, std::string assetName, Handle<Node> parent);

    /// Builds the model, or logs why not. An override does its own setting up afterwards and ends with `ReportLoaded`.
    virtual void LoadAssetComplete();
    void ReportLoaded();

private:
    Handle<Node> m_parent;
    Handle<Node> m_modelRoot;
    std::string m_assetPath;
    std::string m_assetName;
    Owned<ModelAssetBundleItem> m_modelAsset;
    Action<> m_loadCallback;
    AssetDecoding m_decoding = AssetDecoding::InTheCall;
};

}  // namespace Modules
