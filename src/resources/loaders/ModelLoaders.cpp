/*
 * Maps names to bundles of scene assets and declares what to take out of each. Models, stages,
 * effects and materials register their members by name in the constructor, for the base class to
 * fill. The shader loader declares nothing and reads the whole bundle instead.
 */
#include "resources/loaders/ModelLoaders.h"

#include "core/utility/Strings.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "resources/AssetRequest.h"

ModelAssetBundleItem::ModelAssetBundleItem(std::string_view sub, const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({ModelAssetBundleHelp::AssetAbsPath, sub, name}), Mode::Async) {
    Holds(Template, name);
}

StageAssetBundleItem::StageAssetBundleItem(std::string_view sub, const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({ModelAssetBundleHelp::AssetAbsPath, sub, name}), Mode::Async) {
    Holds(Template, name);
    // The second asset comes from the same bundle: a stage "s1" also has "s1_Data".
    Holds(ConfigAsset, name + "_Data");
}

EffectAssetBundleItem::EffectAssetBundleItem(std::string_view sub, const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({EffectAssetBundleHelp::AssetAbsPath, sub, name}), Mode::Async) {
    Holds(Template, name);
}

MaterialAssetBundleItem::MaterialAssetBundleItem(std::string_view sub, const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({ModelAssetBundleHelp::AssetAbsPath, sub, name})) {
    Holds(material, name);
}

ShaderAssetBundleItem::ShaderAssetBundleItem(std::string_view name)
    : DeclaredAssetBundleItem(BundlePath({"model/shader/", Common::ToLower(name)})) {}

void ShaderAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    // No member is declared, so the base version is not called.
    request.LoadAll();
}
