#include "resources/loaders/DataLoaders.h"

#include "character/face/FacialModifyAsset.h"
#include "resources/AssetRequest.h"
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

void LightmapAssetBundleItem::Dispose() {
    DeclaredAssetBundleItem::Dispose();
    Name.clear();
}

FacialAssetBundleItem::FacialAssetBundleItem(const std::string& assetName)
    : DeclaredAssetBundleItem(
          BundlePath({SOAssetBundleHelp::AssetAbsPath, SOAssetBundleHelp::FacialAssetPath, assetName})) {
    Holds(AssetData, assetName);
}

void LuaAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    Req = request;
}
