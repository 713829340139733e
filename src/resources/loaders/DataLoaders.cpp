/*
 * Sets up loaders that differ in what they keep: the first two declare one asset each by name,
 * while the script loader keeps the request itself.
 */
#include "resources/loaders/DataLoaders.h"

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "resources/AssetRequest.h"
#include "resources/BundleLoader.h"
#include "resources/lighting/LightmapDataAsset.h"

NormalAssetBundleItem::NormalAssetBundleItem(const std::string& path) : DeclaredAssetBundleItem(path) {
    Holds(AssetObj, Stem(path));
}

LightmapAssetBundleItem::LightmapAssetBundleItem(const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({SOAssetBundleHelp::AssetAbsPath, SOAssetBundleHelp::LightmapAssetPath, name}),
                              Mode::Async),
      Name(name) {
    Holds(Data, name);
}

// Once disposed, the item no longer tells which lightmap it was for.
void LightmapAssetBundleItem::Dispose() {
    DeclaredAssetBundleItem::Dispose();
    Name.clear();
}

// Loads no asset here; scripts are read later through `Req`.
void LuaAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    Req = request;
}
