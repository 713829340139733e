/// What the two notices share. They are no managed windows: each is a built-in template on the window panel, and there
/// is at most one of it.
#pragma once

#include "core/Game.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "resources/loaders/UILoaders.h"

namespace Modules::UI {

/// The web service's page that both ask.
inline constexpr std::string_view kNoticePage = "notice";

template <std::derived_from<Component> Board>
Handle<Board> PutUpNotice(std::string_view templatePath) {
    Node& node = Resources::Load<Template>(templatePath)->Instantiate(UITemplateAssetBundleItem::WindowPanelRoot());
    node.SetLocalScale(Vec3(1));
    node.SetLocalPosition(Vec3(0));
    return node.GetComponent<Board>();
}

}  // namespace Modules::UI
