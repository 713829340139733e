/// The loaders of what dancers wear.
#pragma once

#include "engine/base/OrderedMap.h"
#include "resources/loaders/ModelLoaders.h"

class SkinnedInfo;
namespace Engine {
class Texture;
}
namespace Modules {
class ClothConfigData;
}

class ClothAssetBundleItem : public DeclaredAssetBundleItem {
public:
    ClothAssetBundleItem(std::string_view sub, const std::string& name)
        : ClothAssetBundleItem(sub, name, Mode::Async) {}

    std::shared_ptr<Engine::Template> Template;
    /// By asset name; of two with one name, the first.
    Engine::OrderedMap<std::string, std::shared_ptr<SkinnedInfo>> SkinnedInfoDics;
    std::shared_ptr<Modules::ClothConfigData> ClothConfig;

protected:
    ClothAssetBundleItem(std::string_view sub, const std::string& name, Mode mode);

private:
    void OnLoadedComplete(AssetRequest& request) override;
    void Dispose() override;
};

/// Clothing that also brings a texture, with its mask, to lay over the legs.
class SocksAssetBundleItem final : public ClothAssetBundleItem {
public:
    SocksAssetBundleItem(std::string_view sub, const std::string& name);

    std::shared_ptr<Engine::Texture> texture;
    std::shared_ptr<Engine::Texture> texture_a;
};
