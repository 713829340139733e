/*
 * Declares which assets a clothing bundle holds and indexes its SkinnedInfo assets by name, for
 * ClothModel to look up when it binds bones.
 */
#include "character/costume/ClothLoaders.h"

#include "character/costume/ClothConfigData.h"
#include "engine/assets/Template.h"
#include "engine/render/Texture.h"
#include "resources/AssetRequest.h"
#include "resources/SkinnedInfo.h"

ClothAssetBundleItem::ClothAssetBundleItem(std::string_view sub, const std::string& name, Mode mode)
    : DeclaredAssetBundleItem(BundlePath({ModelAssetBundleHelp::AssetAbsPath, sub, name}), mode) {
    // For the name "dress" these are the assets "dress" and "dress_config".
    Holds(Template, name);
    Holds(ClothConfig, name + "_config");
}

void ClothAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    DeclaredAssetBundleItem::OnLoadedComplete(request);
    // The index is rebuilt from nothing on each completed load, so entries of an earlier load
    // cannot win over new ones in try_emplace.
    SkinnedInfoDics.clear();
    for (const auto& info : request.LoadAll(typeid(SkinnedInfo))) {
        SkinnedInfoDics.try_emplace(info->Name(), std::static_pointer_cast<SkinnedInfo>(info));
    }
}

void ClothAssetBundleItem::Dispose() {
    DeclaredAssetBundleItem::Dispose();
    // The index shares ownership of its entries, so it must be emptied for them to be released.
    SkinnedInfoDics.clear();
}

SocksAssetBundleItem::SocksAssetBundleItem(std::string_view sub, const std::string& name)
    : ClothAssetBundleItem(sub, name, Mode::Sync) {
    Holds(texture, "t_" + name);
    Holds(texture_a, "t_" + name + "_a");
}
