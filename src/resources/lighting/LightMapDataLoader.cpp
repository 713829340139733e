/*
 * Loads a stage's lightmap data and copies it into the scene's one `Lighting` and onto the marked
 * renderers. `Load` keeps the root and starts the bundle load, `OnLoaded` takes the data, and
 * `InitUnder` gathers the markers for `Init` to apply. The `Applied` service remembers the last
 * loader that did so, and only that one clears the lighting when it is destroyed.
 */
#include "resources/lighting/LightMapDataLoader.h"

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "resources/DecodingAhead.h"
#include "resources/lighting/LightmapDataAsset.h"

using Engine::Lighting;

namespace {

/// Whose data the scene shows. An old stage may be destroyed after the next has been applied.
struct Applied {
    Engine::Handle<LightMapDataLoader> loader;
};

std::vector<Engine::Lightmap> LightmapsOf(const LightmapDataAsset& data, size_t markerCount) {
    std::vector<Engine::Lightmap> lightmaps;
    for (const MeshLightmapData& map : data.Maps) {
        // Added before the check, so a reported map still keeps its place and the later indices do
        // not shift. With two markers, index 1 passes and index 2 is reported.
        lightmaps.push_back(map.CLightmapData.GetLightmapData());
        if (std::cmp_less(map.Index, markerCount)) continue;
        Engine::Log::Error(
            "[LightmapLoader] config({0}) more than [LightmapRequire] count({1}), check your lightmap data!", map.Index,
            markerCount);
    }
    return lightmaps;
}

/// Of the stage called `assetName`.
std::string BundleName(std::string_view assetName) {
    // "Stage01" gives "stage01_lightmap".
    return Common::ToLower(assetName) + "_lightmap";
}

}  // namespace

REFLECT(LightmapRequire);
REFLECT(LightMapDataLoader);

std::unique_ptr<DecodingAhead> LightMapDataLoader::DecodePicturesAhead(std::string_view assetName) {
    // Made only for its path: it is never loaded, so it holds no bundle to release.
    const LightmapAssetBundleItem item(BundleName(assetName));
    return std::make_unique<DecodingAhead>(item.FullPath(), typeid(Engine::Texture));
}

void LightMapDataLoader::Load(Engine::Node& root, std::string_view assetName) {
    RRoot = root;
    LightmapAssetName = Common::ToLower(assetName);
    AssetItem = Engine::MakeOwned<LightmapAssetBundleItem>(BundleName(assetName));
    AssetItem->Load(Engine::Bind(this, &LightMapDataLoader::OnLoaded));
}

void LightMapDataLoader::Init(std::span<LightmapRequire* const> markers) {
    if (!asset) return;
    Engine::Service<Applied>().loader = this;

    const CustomRenderSettings& settings = asset->Settings;
    Lighting& lighting = Lighting::Current();
    lighting.lightmaps = LightmapsOf(*asset, markers.size());
    lighting.fog = {settings.UseFog, settings.FogColor, settings.FogMode, settings.FogStartDistance,
                    settings.FogEndDistance};
    lighting.sky = settings.SkyBox;

    for (const LightmapRequire* marker : markers) {
        const auto renderer = marker->GetNode().GetComponent<Engine::MeshRenderer>();
        if (!renderer) continue;
        // The index picks an entry of `lighting.lightmaps`. It and the scale come from the marker,
        // not from the `ScaleOffset` stored with the map.
        renderer->lightmapIndex = marker->Index;
        renderer->lightmapScaleOffset = marker->ScaleOffset;
    }
}

void LightMapDataLoader::Init() {
    const std::string& name = GetNode().Name();
    // "Stage01_light" looks for "Stage01"; without a '_' the whole name is used.
    InitUnder(Engine::World::Current().Find(name.substr(0, name.find('_'))));
}

void LightMapDataLoader::OnDestroy() {
    if (Engine::Service<Applied>().loader.Get() == this) {
        Lighting& lighting = Lighting::Current();
        lighting.lightmaps.clear();
        lighting.sky = nullptr;
        lighting.fog.enabled = false;
    }
    // Null when the data came through `set_Asset` without a `Load`.
    if (AssetItem) AssetItem->Destroy();
}

void LightMapDataLoader::OnLoaded() {
    // Null if the data could not be read, and `Init` then leaves the present lighting as it is.
    asset = AssetItem->Data;
    InitUnder(RRoot);
}

void LightMapDataLoader::InitUnder(Engine::Handle<Engine::Node> root) {
    if (!root) return Engine::Log::Error("[LightmapLoader] {} finds no stage to light", GetNode().Path());
    Init(root->GetComponentsInTree<LightmapRequire>(Engine::Node::Inactive::Skip));
}
