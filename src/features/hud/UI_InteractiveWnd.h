/// The menu that opens on a player: their portrait, in a ring of things to do with them.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}

namespace Modules::Event {
struct ScenePlayerChangeEventArgs;
}

namespace Modules::UI {

class HUDCircleMenu;
class UI_AvatarIcon;

/// Its player is `ClientHUD::CurrentInteractiveRoleID`.
class UI_InteractiveWnd final : public UIPanelBase {
    REFLECTED(UI_InteractiveWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void ScenePlayerChange(const Event::ScenePlayerChangeEventArgs& event);

    Bound<HUDCircleMenu> menu;
    Bound<Node> Mask;
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> PlayerName;
    FIELDS(menu, Mask, avatarIcon, PlayerName)
};

}  // namespace Modules::UI
