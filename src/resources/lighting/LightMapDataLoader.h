/// Gives a stage its lightmaps, fog and sky, and takes them away when it goes.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "resources/loaders/DataLoaders.h"

class DecodingAhead;

/// Marks a mesh renderer of a stage that takes a lightmap.
class LightmapRequire : public Engine::Component {
    REFLECTED(LightmapRequire, Engine::Component)

    int32_t Index = 0;
    Engine::Vec4 ScaleOffset{1, 1, 0, 0};
    FIELDS(Index, ScaleOffset)
};

/// The scene has one lighting, so the stage that was applied last holds.
class LightMapDataLoader : public Engine::Component {
    REFLECTED(LightMapDataLoader, Engine::Component)

    /// Starts decoding on other threads the pictures of the data of the stage called `assetName`, which a `Load` of it
    /// then takes, for as long as the result is held.
    static std::unique_ptr<DecodingAhead> DecodePicturesAhead(std::string_view assetName);

    /// Loads the data of the stage called `assetName` and applies it to the active markers under `root`.
    void Load(Engine::Node& root, std::string_view assetName);
    /// Does nothing while there is no data.
    void Init(std::span<LightmapRequire* const> markers);
    /// For the markers under the node whose name is this one's up to its first '_'.
    void Init();
    /// There is nothing to clear by hand: each loader does so as it is destroyed.
    static void Clear() {}

    const std::shared_ptr<LightmapDataAsset>& Asset() const { return asset; }
    void set_Asset(std::shared_ptr<LightmapDataAsset> value) { asset = std::move(value); }

    Engine::Handle<Engine::Node> RRoot;
    std::string LightmapAssetName;
    Engine::Owned<LightmapAssetBundleItem> AssetItem;

private:
    void OnDestroy() override;
    void OnLoaded();
    void InitUnder(Engine::Handle<Engine::Node> root);

    std::shared_ptr<LightmapDataAsset> asset;
    FIELDS(RRoot, LightmapAssetName, asset)
};
