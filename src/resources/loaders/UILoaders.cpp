/*
 * Turns window, atlas and background names into bundles under the UI folders, and finishes each
 * load with a step of its own. Each `OnLoadedComplete` calls the base class first, because that
 * fills the declared member which the rest of the method tests. A missing atlas or background is
 * logged, while a missing template throws only when a copy is asked for.
 */
#include "resources/loaders/UILoaders.h"

#include "core/settings/LanguageSetting.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Atlas.h"
#include "resources/AssetRequest.h"
#include "resources/ui/UIAssetAutoLoader.h"

namespace {

// Its own type, so that the shared service slot for it holds nothing but the window panel's node.
struct WindowPanel {
    Engine::Handle<Engine::Node> node;
};

// The language is read here, once, while the atlas loader is being constructed; a later change
// does not move that loader's path.
std::string AtlasFolder(bool isLocalized) {
    return isLocalized ? fmt::format("localize/uiatlas/{}/", Common::LanguageSetting::CurrentLanguage()) : "ui/atlas/";
}

}  // namespace

UITemplateAssetBundleItem::UITemplateAssetBundleItem(std::string_view uiName)
    : DeclaredAssetBundleItem(BundlePath({"ui/", Stem(uiName)})), m_uiName(Stem(uiName)) {
    Holds(Template, m_uiName);
}

Engine::Handle<Engine::Node> UITemplateAssetBundleItem::WindowPanelRoot() {
    Engine::Handle<Engine::Node>& panel = Engine::Service<WindowPanel>().node;
    // Searches the world only while the cached handle is empty, so later calls skip the lookup.
    if (!panel) panel = Engine::World::Current().Find("UIRoot/Panel");
    return panel;
}

Engine::Node& UITemplateAssetBundleItem::AddToWindowPanel() const {
    if (!Template) Engine::Fail("there is no template {} in {}", m_uiName, FullPath());
    // The copy is made detached and then attached, which leaves the template itself untouched.
    return Engine::Attach(Engine::CopyDetached(Template->Root()), WindowPanelRoot());
}

void UITemplateAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    DeclaredAssetBundleItem::OnLoadedComplete(request);
    // Added to the template rather than to a copy, so that every later copy has it; a root that
    // already has one gets no second.
    if (Template) Template->Root().GetOrAddComponent<UIAssetAutoLoader>();
}

UIAtlasAssetBundleItem::UIAtlasAssetBundleItem(const std::string& strAtlas, bool isLocalized)
    : DeclaredAssetBundleItem(BundlePath({AtlasFolder(isLocalized), strAtlas})), m_strAtlas(strAtlas) {
    Holds(Atlas, strAtlas);
}

void UIAtlasAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    DeclaredAssetBundleItem::OnLoadedComplete(request);
    if (Atlas) return;
    // Asks again by name alone to tell two failures apart: an asset of that name exists but is no
    // atlas, or there is none.
    if (request.Load(m_strAtlas)) {
        Engine::Log::Error("UIAtlasAssetBundleItem OnLoadedComplete, m_UIAtlas can not be null, {}", m_strAtlas);
    } else {
        Engine::Log::Error("UIAtlasAssetBundleItem OnLoadedComplete, Load GameObject Fail, {}", m_strAtlas);
    }
}

UITextureAssetBundleItem::UITextureAssetBundleItem(const std::string& name)
    : DeclaredAssetBundleItem(BundlePath({"ui/bg/", name})), m_name(name) {
    Holds(Tex, name);
}

void UITextureAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    DeclaredAssetBundleItem::OnLoadedComplete(request);
    if (!Tex) Engine::Log::Error("UITextureAssetBundleItem OnLoadedComplete, Load Texture Fail, {}", m_name);
}
