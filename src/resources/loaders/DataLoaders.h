/// The loaders of tables, texts, scripts and stored records.
#pragma once

#include "resources/LoadingAssetBundleBase.h"

class LightmapDataAsset;
namespace SOAssetBundleHelp {
inline constexpr std::string_view AssetAbsPath = "AssetData/";
inline constexpr std::string_view LightmapAssetPath = "lightmap/";
}  // namespace SOAssetBundleHelp

/// The asset, of whatever type, that is named like its bundle: "t_item" in "data/t_item.u".
class NormalAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit NormalAssetBundleItem(const std::string& path);

    std::shared_ptr<Engine::Asset> AssetObj;
};

class LightmapAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit LightmapAssetBundleItem(const std::string& name);

    std::string Name;
    std::shared_ptr<LightmapDataAsset> Data;

private:
    void Dispose() override;
};

class LuaAssetBundleItem final : public LoadingAssetBundleBase {
public:
    std::string FullPath() const override { return "lua/luascripts.u"; }

    /// For reading the scripts when they are needed.
    Engine::Handle<AssetRequest> Req;

private:
    void OnLoadedComplete(AssetRequest& request) override;
    void Dispose() override {}
};
