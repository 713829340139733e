/// The models of a few kinds of things that come and go in a scene. Those that are handed back are used again.
#pragma once

#include <deque>
#include <map>

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {

class ModelStock {
public:
    /// Gives the kind's loader to `loaders`, whose owner starts it. A kind that is known already keeps its model.
    void AddKind(uint8_t id, const std::string& modelName, std::vector<LoadingAssetBundleBase*>& loaders);

    /// Shows a model under `parent`. Empty when the kind is unknown or its model could not be loaded.
    Handle<Node> Take(uint8_t id, Node& parent, const Vec3& localPosition = Vec3(0));
    /// Hides the model where it is.
    void Return(uint8_t id, Node& model);

private:
    struct Kind {
        Owned<ModelAssetBundleItem> asset;
        std::deque<Handle<Node>> spares;
    };

    std::map<uint8_t, Kind> m_kinds;
};

}  // namespace Modules
