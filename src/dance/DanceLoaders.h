/// The loaders of a song's charts, of the dance clips' beats and of a song's emotions.
#pragma once

#include "resources/loaders/DataLoaders.h"

namespace Modules {
class DanceAnimData;
class DanceEmotionConfig;
class MusicData;
class TrackDanceEditorData;
class VOSMusicData;
}  // namespace Modules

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
    using DeclaredAssetBundleItem::Load;
    void Load(Engine::Action<> callback, AssetDecoding decoding) override;

    std::shared_ptr<Modules::DanceEmotionConfig> AssetData;
};
