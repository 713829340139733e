/// The loaders of what stands in a 3D scene: models, stages, effects, materials and shaders.
#pragma once

#include "resources/LoadingAssetBundleBase.h"

namespace Engine {
class Material;
class Template;
class TextAsset;
}  // namespace Engine

namespace ModelAssetBundleHelp {
// Models, stages and materials share this root, and the sub folder alone tells them apart.
inline constexpr std::string_view AssetAbsPath = "Model/";
inline constexpr std::string_view SubFolder_Character = "Character/";
inline constexpr std::string_view SubFolder_Pet = "Pet/";
inline constexpr std::string_view SubFolder_Stage = "Stage/";
inline constexpr std::string_view SubFolder_Social = "Social/";
// Lies inside the folder of `SubFolder_Social`, so it already carries both levels and is passed
// alone.
inline constexpr std::string_view SubFolder_Social_Unit = "Social/Unit/";
inline constexpr std::string_view SubFolder_Cloth = "Cloth/";
inline constexpr std::string_view SubFolder_Item = "Item/";
inline constexpr std::string_view SubFolder_Equip = "Equip/";
}  // namespace ModelAssetBundleHelp

namespace EffectAssetBundleHelp {
// Effects have a root of their own, so "Cloth/" here and "Cloth/" under the model root are
// different folders.
inline constexpr std::string_view AssetAbsPath = "Effect/";
inline constexpr std::string_view Subfolder_Cloth = "Cloth/";
inline constexpr std::string_view Subfolder_Dance = "Dance/";
inline constexpr std::string_view Subfolder_UI_Dance = "Dance_UI/";
inline constexpr std::string_view Subfolder_UI_Login = "Login_UI/";
inline constexpr std::string_view Subfolder_UI_LuckyClub = "LuckyClub_UI/";
inline constexpr std::string_view Subfolder_UI_Task = "Task_UI/";
inline constexpr std::string_view Subfolder_UI_Title = "Title_UI/";
inline constexpr std::string_view Subfolder_UI_Icon = "Icon_UI/";
inline constexpr std::string_view Subfolder_UI_BeiJing = "BeiJing_UI/";
// Unlike its neighbours, this folder has no "_UI" in its value.
inline constexpr std::string_view Subfolder_UI_QingLv = "QingLv/";
}  // namespace EffectAssetBundleHelp

// One template, named like its bundle, loaded in asynchronous mode.
class ModelAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    ModelAssetBundleItem(std::string_view sub, const std::string& name);

    // Shared ownership: whoever copies the pointer keeps the template alive after this loader has
    // let go of it.
    std::shared_ptr<Engine::Template> Template;
};

// A stage is a template together with its settings text, both out of one bundle.
class StageAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    StageAssetBundleItem(std::string_view sub, const std::string& name);

    std::shared_ptr<Engine::Template> Template;
    // Has the name of the stage with "_Data" added. It is declared apart from the template, so
    // check each pointer on its own.
    std::shared_ptr<Engine::TextAsset> ConfigAsset;
};

class EffectAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    EffectAssetBundleItem(std::string_view sub, const std::string& name);

    std::shared_ptr<Engine::Template> Template;
};

// Looks under the model root, like the models themselves, but leaves the load mode at the base
// class's default.
class MaterialAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    MaterialAssetBundleItem(std::string_view sub, const std::string& name);

    std::shared_ptr<Engine::Material> material;
};

/// Reads every shader of its bundle, which keeps them for as long as it is open.
class ShaderAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    // The name is turned to lower case before it goes into the path, so its case does not matter.
    explicit ShaderAssetBundleItem(std::string_view name);

private:
    void OnLoadedComplete(AssetRequest& request) override;
};
