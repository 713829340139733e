/// The template of one kind of red dot, from which each parent gets its only dot of that kind.
#pragma once

#include "core/Game.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "resources/loaders/UILoaders.h"

namespace Common {

template <class Dot>
class RedPointTemplate {
public:
    /// Replaces the earlier one. Empty when the bundle is missing or holds no such dot.
    Handle<Dot> Load(std::string_view name) {
        if (m_template) m_template->GetNode().Destroy();
        assetItem.reset();
        assetItem = std::make_unique<UITemplateAssetBundleItem>(name);
        assetItem->Load();
        if (assetItem->Template) m_template = assetItem->AddToWindowPanel().template GetComponent<Dot>();
        if (m_template) {
            m_template->GetNode().SetName("[LittleRedPoint]_Template");
        } else {
            Log::Error("{} LoadTemplate, there is no red dot in {}", ShortName(typeid(Dot)), name);
        }
        return m_template;
    }

    /// Empty when the parent has none and there is no template to copy.
    Handle<Dot> FindOrAdd(Node& parent) const {
        for (const Node* child : parent.Children()) {
            if (const Handle<Dot> dot = child->GetComponent<Dot>()) return dot;
        }
        if (!m_template) return nullptr;
        return SceneObjectExtensionMethods::AddChild(parent, m_template->GetNode()).template GetComponent<Dot>();
    }

private:
    std::unique_ptr<UITemplateAssetBundleItem> assetItem;
    Handle<Dot> m_template;
};

}  // namespace Common
