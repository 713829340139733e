/*
 * Builds the bundle path from asset root, facial folder and name, and declares `AssetData` under
 * that name.
 */
#include "character/face/FacialLoader.h"

#include "character/face/FacialModifyAsset.h"

FacialAssetBundleItem::FacialAssetBundleItem(const std::string& assetName)
    : DeclaredAssetBundleItem(
          BundlePath({SOAssetBundleHelp::AssetAbsPath, SOAssetBundleHelp::FacialAssetPath, assetName})) {
    Holds(AssetData, assetName);
}
