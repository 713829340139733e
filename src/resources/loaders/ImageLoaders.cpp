/*
 * Builds picture paths in two steps: the constructor fixes the part below the root, and `FullPath`
 * puts the root in front at each call, so a change of language changes the path.
 */
#include "resources/loaders/ImageLoaders.h"

#include <fmt/format.h>

#include "core/settings/LanguageSetting.h"
#include "engine/render/Texture.h"

ImageAssetBundleItem::ImageAssetBundleItem(std::string_view sub, const std::string& name, bool ispng, bool needLocalize)
    : DeclaredAssetBundleItem(BundlePath({sub.substr(0, sub.find_last_not_of('/') + 1), "/", name})),
      ispng(ispng),
      needLocalize(needLocalize) {
    Holds(TexObject, name);
}

std::string ImageAssetBundleItem::FullPath() const {
    const std::string belowRoot = DeclaredAssetBundleItem::FullPath();
    const int language = needLocalize ? Common::LanguageSetting::CurrentLanguage() : 0;
    // Language 0 uses the plain image root; language 2 gives "Localize/texture/2/" before the
    // rest.
    if (language != 0) return fmt::format("Localize/texture/{}/{}", language, belowRoot);
    return fmt::format("{}{}", ImageAssetBundleHelp::AssetAbsPath, belowRoot);
}
