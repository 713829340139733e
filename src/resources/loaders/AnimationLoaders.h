/// The loaders of animation clips, timelines and the camera rigs that timelines drive.
#pragma once

#include "resources/LoadingAssetBundleBase.h"

namespace Engine {
class Clip;
class Template;
class Timeline;
}  // namespace Engine

namespace AnimAssetBundleHelp {
inline constexpr std::string_view AssetAbsPath = "Animation/";
inline constexpr std::string_view SubFolder_DanceBoy = "Dance/Boy/";
inline constexpr std::string_view SubFolder_DanceGirl = "Dance/Girl/";
inline constexpr std::string_view SubFolder_Boy = "Boy/";
inline constexpr std::string_view SubFolder_Girl = "Girl/";
}  // namespace AnimAssetBundleHelp

namespace PlayableAssetBundleHelp {
inline constexpr std::string_view AssetAbsPath = "timeline/timeline/";
}  // namespace PlayableAssetBundleHelp

namespace VirtualCameraAssetBundleHelp {
inline constexpr std::string_view AssetAbsPath = "timeline/camera_rig/";
}  // namespace VirtualCameraAssetBundleHelp

class AnimAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    static constexpr std::string_view StrEmotionFormat = "emotion_{0}";

    AnimAssetBundleItem(std::string_view sub, const std::string& name);

    /// Replaces the completion callback, unless `callback` is empty.
    void ChangeCallback(Engine::Action<> callback);

    const std::string Name;
    const std::string EmotionName;
    std::shared_ptr<Engine::Clip> AnimClip;
    /// The face's part of the animation, where it has one.
    std::shared_ptr<Engine::Clip> EmotionClip;
};

class PlayableAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit PlayableAssetBundleItem(const std::string& name);

    std::shared_ptr<Engine::Timeline> playableAsset;
};

class VirtualCameraAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit VirtualCameraAssetBundleItem(const std::string& name);

    std::shared_ptr<Engine::Template> Template;
};
