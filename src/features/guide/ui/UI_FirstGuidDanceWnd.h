/// Offers the new player a guided first dance, or lets them decline it.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_FirstGuidDanceWnd final : public UIPanelBase {
    REFLECTED(UI_FirstGuidDanceWnd, UIPanelBase)

    static void CreatUI();

private:
    void InitWndOnAwake() override;
    void OnShowWnd(const UIWndData& data) override;
    void Listen(Listening& on) override;
    void OnClickEnter();
    void OnClickDecline();

    Bound<Node> EnterDanceGuid;
    Bound<Node> CloseDanceGuid;
    FIELDS(EnterDanceGuid, CloseDanceGuid)

    /// A choice has been made; a second touch in the same moment does nothing.
    bool mIsSelect = false;
};

}  // namespace Modules::UI
