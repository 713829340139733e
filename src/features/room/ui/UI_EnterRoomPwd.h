/// Asks for the password of the room that the player last tried to enter, which `ClientRoom` remembers.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Engine {
class TextInput;
}

namespace Modules::UI {

class UI_EnterRoomPwd final : public UIPanelBase {
    REFLECTED(UI_EnterRoomPwd, UIPanelBase)

    static void Create();

    void OnShowWnd(const UIWndData& data) override;

private:
    void SetWndFlag() override;
    void InitWndOnAwake() override;

    void OnClickConfirm();
    void OnClickCancel();

    Bound<TextInput> inputPassword;
    Bound<Node> btnConfirm, btnCancel, btnClose, btnCloseMask;
    FIELDS(inputPassword, btnConfirm, btnCancel, btnClose, btnCloseMask)
};

}  // namespace Modules::UI
