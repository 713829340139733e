/// The loader of pictures: icons, covers and model textures.
#pragma once

#include "resources/LoadingAssetBundleBase.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace ImageAssetBundleHelp {
inline constexpr std::string_view AssetAbsPath = "Image/";
inline constexpr std::string_view ModelTexture = "Model/";
inline constexpr std::string_view Subfolder_Socks = "Socks/";
inline constexpr std::string_view Subfolder_AnimationCard = "AnimCard/";
}  // namespace ImageAssetBundleHelp

class ImageAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    /// With `needLocalize`, the picture is that of the language at the time of loading.
    ImageAssetBundleItem(std::string_view sub, const std::string& name, bool ispng = true, bool needLocalize = false);

    std::string FullPath() const override;

    const bool ispng;
    const bool needLocalize;
    std::shared_ptr<Engine::Texture> TexObject;
};
