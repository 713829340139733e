/// The loader of songs and sound effects.
#pragma once

#include "resources/LoadingAssetBundleBase.h"

namespace Engine {
class AudioClip;
}  // namespace Engine

namespace AudioAsseBundletHelp {
// Each folder ends in its own slash, since the path is put together from root, sub folder and
// name.
inline constexpr std::string_view AssetAbsPath = "Audio/";
inline constexpr std::string_view SubFolder_Music = "Music/";
inline constexpr std::string_view SubFolder_Effect = "Effect/";
}  // namespace AudioAsseBundletHelp

class AudioAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    AudioAssetBundleItem(std::string_view sub, const std::string& name);

    const std::string SubFolder;
    const std::string Name;
    // Null until a load fills it with the asset called `Name`.
    std::shared_ptr<Engine::AudioClip> Clip;
};
