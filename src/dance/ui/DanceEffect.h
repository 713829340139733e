/// An effect of the dance windows, from the folder "Dance_UI/".
#pragma once

#include <string>

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "resources/LoadingAssetBundleBase.h"

class EffectAssetBundleItem;

namespace Modules {

class DanceEffect {
public:
    DanceEffect();
    ~DanceEffect();

    /// `done` also runs when the load fails, which is logged, but never after `Destroy`.
    void Load(const std::string& name, Action<> done = {}, AssetDecoding decoding = AssetDecoding::InTheCall);
    /// Releases the bundle. Copies stay.
    void Destroy();

    bool IsRequested() const { return m_loader != nullptr; }
    bool IsLoading() const;

    /// A copy that draws just above its panel's widgets; empty when the effect could not be loaded.
    Handle<Node> AddTo(Node& parent) const;
    /// A copy of an effect whose children are shown one by one. They start hidden, and each is sorted by itself.
    Handle<Node> AddSetTo(Node& parent) const;

    /// Plays an effect from its beginning. One that is missing is skipped.
    static void Restart(Handle<Node> effect);

private:
    Handle<Node> Copy(Node& parent) const;

    std::unique_ptr<EffectAssetBundleItem> m_loader;
};

}  // namespace Modules
