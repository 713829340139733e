/// Asks for the password of the room that the player last tried to enter.
#pragma once

#include "features/room/RoomRecords.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_EnterRoomPwd final : public UIPanelBase {
    REFLECTED(UI_EnterRoomPwd, UIPanelBase)

    static void CreateWnd();
    /// The room that the prompt asks for. Every enter request names it, since any of them may meet a password.
    static void Prepare(uint32_t roomID, ERoomType roomType);
    static uint32_t RoomID();
    static ERoomType RoomType();

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;

    void OnClickConfirm();
    void OnClickCancel();

    Bound<TextInput> inputPassword;
    Bound<Node> btnConfirm, btnCancel, btnCloseMask;
    FIELDS(inputPassword, btnConfirm, btnCancel, btnCloseMask)
};

}  // namespace Modules::UI
