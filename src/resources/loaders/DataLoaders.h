/// The loaders of tables, texts, scripts and stored records.
#pragma once

#include "resources/LoadingAssetBundleBase.h"

class LightmapDataAsset;
namespace Modules {
class DanceAnimData;
class DanceEmotionConfig;
class FacialModifyAsset;
class MusicData;
class TrackDanceEditorData;
class VOSMusicData;
}  // namespace Modules

namespace SOAssetBundleHelp {
inline constexpr std::string_view AssetAbsPath = "AssetData/";
inline constexpr std::string_view FacialAssetPath = "FacialConfig/";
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

class FacialAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit FacialAssetBundleItem(const std::string& assetName);

    std::shared_ptr<Modules::FacialModifyAsset> AssetData;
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

class MusicDataAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit MusicDataAssetBundleItem(const std::string& musicName);

    std::shared_ptr<Modules::MusicData> AssetData;
};

class TrackLineAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit TrackLineAssetBundleItem(const std::string& musicName);

    std::shared_ptr<Modules::TrackDanceEditorData> AssetData;
};

/// The key-channel chart of a song.
class VOSMusicAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit VOSMusicAssetBundleItem(const std::string& musicName);

    std::shared_ptr<Modules::VOSMusicData> AssetData;
};

class DanceAnimAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit DanceAnimAssetBundleItem(const std::string& danceAnimName);

    std::shared_ptr<Modules::DanceAnimData> AssetData;
};

class MusicEmotionAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit MusicEmotionAssetBundleItem(const std::string& musicName);

    /// A song need not have emotions, so a missing bundle is only worth a warning.
    void Load(Engine::Action<> callback = {}) override;

    std::shared_ptr<Modules::DanceEmotionConfig> AssetData;
};
