/// The window behind all others in a scene: the stick, and the screen-wide panel whose touches go to the camera.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_JoyStick final : public UIPanelBase {
    REFLECTED(UI_JoyStick, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    /// In a party room, only those on the stage have an avatar to walk.
    void CheckInScene();
    void OnChangeSelfModelState();
    void OnRankWndChangeShow(UIFlag flag, bool shown);
    void OnPhotoGraphWndChangeShow(UIFlag flag, bool shown);

    void OnDragCameraPanel(Node& panel, Vec2 delta);
    void OnClickCameraPanel(Node& panel);
    void OnPressCameraPanel(Node& panel, bool pressed);
    void OnScrollCameraPanel(Node& panel, float amount);

    Bound<Node> joystickObj;
    Bound<Node> cameraCtrlObj;
    uint32_t selfRoleID = 0;
    bool selfModelInScene = true;
    FIELDS(joystickObj, cameraCtrlObj, selfRoleID, selfModelInScene)
};

}  // namespace Modules::UI
