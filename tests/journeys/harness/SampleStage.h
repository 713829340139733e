/// A small lit stage with dancers from the sample content, put together with nothing but the engine and the loaders.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "resources/LoadingAssetBundleBase.h"

namespace Testing {

class SampleStage {
public:
    /// Needs a world and the built package.
    SampleStage();

    /// A body with clothes bound to its bones by name, playing one of its clips over and over.
    Engine::Node& AddDancer(Engine::Vec3 position, const std::string& clip);
    Engine::Node& AddPet(Engine::Vec3 position, const std::string& model);

    Engine::Camera& camera;

private:
    template <class Loader, class... Arguments>
    Loader& Load(const Arguments&... arguments);
    void Dress(Engine::Node& body, const std::string& garment);

    std::vector<std::unique_ptr<LoadingAssetBundleBase>> m_loaders;
};

}  // namespace Testing
