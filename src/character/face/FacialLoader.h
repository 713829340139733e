/// The loader of the face editor's settings.
#pragma once

#include "resources/loaders/DataLoaders.h"

namespace Modules {
class FacialModifyAsset;
}  // namespace Modules

namespace SOAssetBundleHelp {
inline constexpr std::string_view FacialAssetPath = "FacialConfig/";
}  // namespace SOAssetBundleHelp

class FacialAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit FacialAssetBundleItem(const std::string& assetName);

    std::shared_ptr<Modules::FacialModifyAsset> AssetData;
};
