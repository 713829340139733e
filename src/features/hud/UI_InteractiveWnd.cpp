// The menu that opens on a player: their portrait, in a ring of things to do with them.
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDCircleMenu.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"
#include "scene/SceneEvents.h"
#include "scene/SceneHooks.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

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

WINDOW(UI_InteractiveWnd, ui_interactive);

namespace {

/// A tap on another player's avatar offers what one can do with them, beside the tap.
void OfferInteractions(uint32_t roleID, Vec3 screenPosition) {
    // OnShowWnd finds its player by this id, so it has to be set before the window is shown.
    Clients().CHUD().set_CurrentInteractiveRoleID(roleID);
    UIManager::ShowUISync(FlagOf<UI_InteractiveWnd>(), screenPosition);
}

// Made as the program starts, so taps are answered before any window of this type exists.
const PlayerTapHook kTaps = PlayerTapHook::On(OfferInteractions);

}  // namespace

void UI_InteractiveWnd::InitWndOnAwake() {
    PATCHABLE(UI_InteractiveWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // A tap on the mask around the menu closes the window.
    WhenClicked(Mask, Bind(this, &UI_InteractiveWnd::Close));
}

void UI_InteractiveWnd::Listen(Listening& on) {
    PATCHABLE(UI_InteractiveWnd::Listen, on);
    on.Event(Bind(this, &UI_InteractiveWnd::ScenePlayerChange));
}

void UI_InteractiveWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_InteractiveWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const auto player = CurrentRoom().GetPlayerByID(Clients().CHUD().CurrentInteractiveRoleID());
    // The player may have left the room between the tap and this call. The window then closes
    // before the menu, name or portrait is touched.
    if (!player) return Close();
    menu->Init(player->m_nRoleID, *player);
    Utility::SetVipRoleNameColor(*PlayerName, *player);
    avatarIcon->ShowIcon(player->m_nRoleID, player->m_nHeadPhoto, player->m_nHeadFrame);
}

void UI_InteractiveWnd::OnReadShow() {
    PATCHABLE(UI_InteractiveWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // The ring is animated here and not in OnShowWnd, where its contents are still being filled
    // in.
    menu->PlayAnim();
}

// Undoes what OnShowWnd put into the menu, so the next player starts with an empty ring.
void UI_InteractiveWnd::OnHideWnd() {
    PATCHABLE(UI_InteractiveWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    menu->Clear();
    // The player list listens for this and drops its mark, so that the same row can be clicked
    // again. It is sent after the menu has been cleared.
    Events().FireNow(this, OnHideInteractiveEventArgs::Create());
}

void UI_InteractiveWnd::ScenePlayerChange(const ScenePlayerChangeEventArgs& event) {
    PATCHABLE(UI_InteractiveWnd::ScenePlayerChange, event);
    // The kind of change is not looked at: whatever happened to the player shown here, the window
    // closes, since its contents were filled from the earlier state. Changes to other players
    // leave it open.
    if (event.RoleID == Clients().CHUD().CurrentInteractiveRoleID()) Close();
}

}  // namespace Modules::UI
