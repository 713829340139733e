/// The one template of a shared control, loaded as the window system starts, from which every parent gets its copy:
///
///     const UIStartup kStartup = UIStartup::Of(UI_VipLevel::LoadPrefab);
///     void UI_VipLevel::LoadPrefab() { Service<SharedTemplate<UI_VipLevel>>().Load("ui_vip_level"); }
///     auto badge = Service<SharedTemplate<UI_VipLevel>>().AddTo(parent);   // empty until the template has loaded
#pragma once

#include <memory>

#include "core/utility/SceneObjectExtensionMethods.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "resources/loaders/UILoaders.h"

namespace Modules::UI {

template <class Control>
class SharedTemplate {
public:
    /// Replaces the earlier one; `name` is a bundle's name or a window flag.
    void Load(const auto& name) {
        m_loader = std::make_unique<UITemplateAssetBundleItem>(name);
        m_loader->Load();
    }

    /// Empty while the template is not loaded.
    Handle<Node> Root() const { return m_loader && m_loader->Template ? &m_loader->Template->Root() : nullptr; }

    /// A new copy under `parent`, or empty while the template is not loaded.
    Handle<Control> AddTo(Node& parent) const {
        if (!m_loader || !m_loader->Template) return nullptr;
        return SceneObjectExtensionMethods::AddChild(parent, *m_loader->Template).template GetComponent<Control>();
    }

private:
    std::unique_ptr<UITemplateAssetBundleItem> m_loader;
};

}  // namespace Modules::UI
