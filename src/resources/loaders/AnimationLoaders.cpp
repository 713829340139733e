/*
 * Names the bundle of each loader and the field that each of its assets goes into; the base class
 * does the loading.
 */
#include "resources/loaders/AnimationLoaders.h"

#include "core/utility/Format.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Timeline.h"
#include "engine/assets/Template.h"

AnimAssetBundleItem::AnimAssetBundleItem(std::string_view sub, const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({AnimAssetBundleHelp::AssetAbsPath, sub, name})),
      Name(name),
      EmotionName(Common::Utility::Text::Format(StrEmotionFormat, name)) {
    Holds(AnimClip, name);
    Holds(EmotionClip, EmotionName);
}

// An empty callback leaves the present one in place. A later `Load` overwrites whatever is set
// here.
void AnimAssetBundleItem::ChangeCallback(Engine::Action<> callback) {
    if (callback) m_finHandle = std::move(callback);
}

PlayableAssetBundleItem::PlayableAssetBundleItem(const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({PlayableAssetBundleHelp::AssetAbsPath, name})) {
    Holds(playableAsset, name);
}

VirtualCameraAssetBundleItem::VirtualCameraAssetBundleItem(const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({VirtualCameraAssetBundleHelp::AssetAbsPath, name})) {
    // The asset is looked up by the same name that ends the bundle's path.
    Holds(Template, name);
}
