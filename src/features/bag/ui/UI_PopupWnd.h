/// The base of small pop-up windows that open by growing and close by shrinking back: its close, cancel and OK
/// buttons (each may be missing from a layout) play the closing animation, and the window hides when it ends.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_PopupWnd : public UIPanelBase {
    REFLECTED(UI_PopupWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    virtual void CloseWnd();
    virtual void OnCloseAnimFinished();
    virtual void OnClickBtnTopClose();
    virtual void OnClickCannel();
    virtual void OnClickBtnOk();

protected:
    void InitWndOnAwake() override;

    Handle<Node> btnTopClose, btnCannel, btnOK;
    Bound<ScaleTween> tsRoot;
    FIELDS(btnTopClose, btnCannel, btnOK, tsRoot)
};

}  // namespace Modules::UI
