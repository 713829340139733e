/*
 * Opens a small menu at a given place and reports which of its two buttons was clicked. The
 * callback and the position wait in static members between CreateWnd and the window's own methods,
 * so a new CreateWnd replaces those of an earlier one.
 */
#include "features/family/ui/UI_KinfolkBtnWnd.h"

#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_KinfolkBtnWnd, ui_kinfolk_btn);

void UI_KinfolkBtnWnd::CreateWnd(Action<int> choose, Vec3 worldPosition) {
    PATCHABLE_STATIC(UI_KinfolkBtnWnd::CreateWnd, choose, worldPosition);
    // Both are stored before the window is shown, because OnShowWnd reads the position.
    s_choose = std::move(choose);
    s_position = worldPosition;
    UIManager::ShowUISync(FlagOf<UI_KinfolkBtnWnd>());
}

void UI_KinfolkBtnWnd::InitWndOnAwake() {
    PATCHABLE(UI_KinfolkBtnWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_KinfolkBtnWnd::Close));
    WhenClicked(btnOpenHome, Bind(this, [this] { Choose(KinfolkBtnType::OpenHome); }));
    WhenClicked(btnChat, Bind(this, [this] { Choose(KinfolkBtnType::Chat); }));
}

void UI_KinfolkBtnWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_KinfolkBtnWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    btnRoot->SetPosition(s_position);
}

void UI_KinfolkBtnWnd::Choose(KinfolkBtnType choice) {
    PATCHABLE(UI_KinfolkBtnWnd::Choose, choice);
    // Taken out before closing, so it can run only once, and a callback that opens this menu again
    // does not have its new one overwritten.
    const Action<int> choose = std::exchange(s_choose, {});
    Close();
    if (choose) choose(static_cast<int>(choice));
}

}  // namespace Modules::UI
