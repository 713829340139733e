/*
 * Builds each dance asset's bundle path from a folder, a name and a suffix, and declares through
 * `Holds` which field takes which asset. Loading is left to `DeclaredAssetBundleItem`, except for
 * emotions, whose `Load` first looks for the file.
 */
#include "dance/DanceLoaders.h"

#include "character/states/DanceAnimData.h"
#include "core/utility/Strings.h"
#include "dance/MusicData.h"
#include "dance/stage/DanceEmotionConfig.h"
#include "dance/track/TrackDanceEditorData.h"
#include "dance/vos/VOSNote.h"
#include "engine/base/Log.h"
#include "resources/BundleLoader.h"

MusicDataAssetBundleItem::MusicDataAssetBundleItem(const std::string& musicName)
    : DeclaredAssetBundleItem(BundlePath({SOAssetBundleHelp::AssetAbsPath, "Music/", musicName, "_asset"})) {
    Holds(AssetData, musicName);
}

TrackLineAssetBundleItem::TrackLineAssetBundleItem(const std::string& musicName)
    : DeclaredAssetBundleItem(BundlePath({SOAssetBundleHelp::AssetAbsPath, "trackdata/", musicName, "_track_asset"})) {
    Holds(AssetData, musicName);
}

VOSMusicAssetBundleItem::VOSMusicAssetBundleItem(const std::string& musicName)
    : DeclaredAssetBundleItem(BundlePath({SOAssetBundleHelp::AssetAbsPath, "vosdata/", musicName, "_vos_asset"})) {
    Holds(AssetData, musicName);
}

DanceAnimAssetBundleItem::DanceAnimAssetBundleItem(const std::string& danceAnimName)
    : DeclaredAssetBundleItem(BundlePath({SOAssetBundleHelp::AssetAbsPath, "DanceAnim/", danceAnimName, "_asset"})) {
    Holds(AssetData, danceAnimName);
}

MusicEmotionAssetBundleItem::MusicEmotionAssetBundleItem(const std::string& musicName)
    : DeclaredAssetBundleItem(
          BundlePath({SOAssetBundleHelp::AssetAbsPath, "DanceEmotion/", musicName, "_emotion_asset"})) {
    // Here the asset's name has a suffix too: song "abc" is the asset "abc_emotion" in the bundle
    // "abc_emotion_asset".
    Holds(AssetData, musicName + "_emotion");
}
void MusicEmotionAssetBundleItem::Load(Engine::Action<> callback, AssetDecoding decoding) {
    // The path is lowercased for this lookup, so capitals in a song's name do not count.
    const std::filesystem::path file = BundleLoader::GetAssetPathBySyncLoad(Common::ToLower(FullPath()));
    if (std::filesystem::exists(file)) return DeclaredAssetBundleItem::Load(std::move(callback), decoding);
    Engine::Log::Warning("MusicEmotionAsset not Find Path:{}", file.string());
    // Runs before `Load` returns, so a caller that waits for it can go on. Nothing has filled
    // `AssetData` on this path.
    callback();
}
