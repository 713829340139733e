/*
 * Shows one help text in a window. `CreateWnd` passes the type to `UIManager`, `OnShow` looks up
 * its row and fills the label, and `OnReadShow` resets the scroll view.
 */
#include "commons/help/ui/UI_HelpWnd.h"

#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_HelpWnd, ui_help);

void UI_HelpWnd::CreateWnd(HelpType type) {
    PATCHABLE_STATIC(UI_HelpWnd::CreateWnd, type);
    if (type != HelpType::None) UIManager::Show<UI_HelpWnd>(type);
}

void UI_HelpWnd::InitWndOnAwake() {
    PATCHABLE(UI_HelpWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_HelpWnd::Close));
    WhenClicked(mask, Bind(this, &UI_HelpWnd::Close));
}

void UI_HelpWnd::OnShow(const HelpType* type) {
    PATCHABLE(UI_HelpWnd::OnShow, type);
    m_type = type ? *type : HelpType::None;

    const auto help = Config_t_help::Instance()->GetConfig(m_type);
    // A type without a row empties the label, so the text of an earlier show cannot stay behind.
    labContent->SetText(help ? help->f_text() : "");
    tweenScale->Replay();
}

void UI_HelpWnd::OnReadShow() {
    PATCHABLE(UI_HelpWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    scrollView->ResetPosition();
}

}  // namespace Modules::UI
