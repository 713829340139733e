/// Lets the host change the room's name and password.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_ChangeRoomInfoWnd final : public UIPanelBase {
    REFLECTED(UI_ChangeRoomInfoWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;

    void OnClickOK();

    Bound<TextInput> inputName, inputPwd;
    Bound<Node> btnOK, btnMask;
    FIELDS(inputName, inputPwd, btnOK, btnMask)
};

}  // namespace Modules::UI
