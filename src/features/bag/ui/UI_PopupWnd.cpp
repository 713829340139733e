/*
 * Closing takes two steps: the buttons only start the reverse animation through CloseWnd, and its
 * end calls OnCloseAnimFinished, which asks UIManager to hide the window. OnHideWnd then resets
 * the tween for the next opening. The click handlers are virtual, so a derived window can act on
 * OK before or instead of closing.
 */
#include "features/bag/ui/UI_PopupWnd.h"

#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_PopupWnd);

void UI_PopupWnd::InitWndOnAwake() {
    PATCHABLE(UI_PopupWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    if (btnTopClose) WhenClicked(btnTopClose, Bind(this, [this] { OnClickBtnTopClose(); }));
    if (btnCannel) WhenClicked(btnCannel, Bind(this, [this] { OnClickCannel(); }));
    if (btnOK) WhenClicked(btnOK, Bind(this, [this] { OnClickBtnOk(); }));
}

void UI_PopupWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PopupWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
}

void UI_PopupWnd::OnHideWnd() {
    PATCHABLE(UI_PopupWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Ready to grow at the next opening, and no old closing may hide that one.
    tsRoot->onFinish.Clear();
    tsRoot->PlayForward();
}

void UI_PopupWnd::CloseWnd() {
    PATCHABLE(UI_PopupWnd::CloseWnd);
    // Set before the animation starts, so that its end cannot be missed; without this handler the
    // window would shrink but stay open.
    tsRoot->onFinish.Set(Bind(this, [this] { OnCloseAnimFinished(); }));
    tsRoot->PlayReverse();
}

void UI_PopupWnd::OnCloseAnimFinished() {
    PATCHABLE(UI_PopupWnd::OnCloseAnimFinished);
    UIManager::HideUIWnd(m_UIID);
}

void UI_PopupWnd::OnClickBtnTopClose() {
    PATCHABLE(UI_PopupWnd::OnClickBtnTopClose);
    CloseWnd();
}

void UI_PopupWnd::OnClickCannel() {
    PATCHABLE(UI_PopupWnd::OnClickCannel);
    CloseWnd();
}

void UI_PopupWnd::OnClickBtnOk() {
    PATCHABLE(UI_PopupWnd::OnClickBtnOk);
    CloseWnd();
}

}  // namespace Modules::UI
