#include "resources/loaders/DataLoaders.h"

#include "resources/AssetRequest.h"

NormalAssetBundleItem::NormalAssetBundleItem(const std::string& path) : DeclaredAssetBundleItem(path) {
    Holds(AssetObj, Stem(path));
}

void LuaAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    Req = request;
}
