/*
 * Ties a sound to its bundle under the audio root, where the clip bears the bundle's name.
 */
#include "resources/loaders/AudioLoaders.h"

#include "engine/audio/AudioClip.h"

AudioAssetBundleItem::AudioAssetBundleItem(std::string_view sub, const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({AudioAsseBundletHelp::AssetAbsPath, sub, name}), Mode::Async),
      SubFolder(sub),
      Name(name) {
    Holds(Clip, name);
}
