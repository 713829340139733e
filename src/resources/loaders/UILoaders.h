/// The loaders of window templates, and of the atlases and background pictures that they name.
#pragma once

#include "engine/reflect/Enum.h"
#include "resources/LoadingAssetBundleBase.h"

namespace Engine {
class Atlas;
class Node;
class Template;
class Texture;
}  // namespace Engine

/// Every copy of its template loads the atlases and pictures that it names, while it is shown.
class UITemplateAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    /// Folders and an extension in `uiName` are ignored.
    explicit UITemplateAssetBundleItem(std::string_view uiName);
    explicit UITemplateAssetBundleItem(Engine::NamedEnum auto flag)
        : UITemplateAssetBundleItem(Engine::EnumName(flag)) {}

    /// The node that all windows hang under.
    static Engine::Handle<Engine::Node> WindowPanelRoot();
    /// A copy under `WindowPanelRoot`, with the template's own name. Throws when the template is missing.
    Engine::Node& AddToWindowPanel() const;

    std::shared_ptr<Engine::Template> Template;

private:
    void OnLoadedComplete(AssetRequest& request) override;

    std::string m_uiName;
};

class UIAtlasAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    /// A localized atlas is that of the language at this moment.
    UIAtlasAssetBundleItem(const std::string& strAtlas, bool isLocalized);

    std::shared_ptr<Engine::Atlas> Atlas;

private:
    void OnLoadedComplete(AssetRequest& request) override;

    std::string m_strAtlas;
};

class UITextureAssetBundleItem final : public DeclaredAssetBundleItem {
public:
    explicit UITextureAssetBundleItem(const std::string& name);

    std::shared_ptr<Engine::Texture> Tex;

private:
    void OnLoadedComplete(AssetRequest& request) override;

    std::string m_name;
};
