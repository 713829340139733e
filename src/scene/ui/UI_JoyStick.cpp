/*
 * Shows or hides the stick as other windows and the player's own avatar come and go, and hands
 * gestures on the wide panel to the scene's camera controller. The stick's visibility has two
 * sources: the windows it listens to and, in party rooms, CheckInScene, which asks the room
 * whether the player has a model there. A window that closes in a party room therefore defers to
 * CheckInScene instead of simply showing the stick again.
 */
#include "scene/ui/UI_JoyStick.h"

#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"
#include "scene/ISceneModule.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"
#include "scene/SceneBase.h"
#include "scene/camera/SceneCameraController.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr Vec3 kPlaceInPartyRoom{350, 250, 0};
/// The windows that take the stick away but leave the camera.
constexpr std::array kStandStillWindows{UIFlag::ui_photo_graph, UIFlag::ui_fishing};

// Null while there is no current scene. The handlers ask anew for each gesture, so they hold on to
// no controller of a scene that has been left.
Handle<SceneCameraController> CameraCtrl() {
    const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
    return scene ? scene->CameraCtrl() : nullptr;
}

bool IsInPartyRoom() {
    return CurrentRoom().RoomType() == ERoomType::ERoomType_Party;
}

}  // namespace

WINDOW(UI_JoyStick, ui_joystick);

void UI_JoyStick::InitWndOnAwake() {
    PATCHABLE(UI_JoyStick::InitWndOnAwake);
    Listener& panel = Listener::Of(cameraCtrlObj);
    panel.onDrag.Set(Bind(this, &UI_JoyStick::OnDragCameraPanel));
    panel.onClick.Set(Bind(this, &UI_JoyStick::OnClickCameraPanel));
    panel.onPress.Set(Bind(this, &UI_JoyStick::OnPressCameraPanel));
    panel.onScroll.Set(Bind(this, &UI_JoyStick::OnScrollCameraPanel));
}

void UI_JoyStick::Listen(Listening& on) {
    PATCHABLE(UI_JoyStick::Listen, on);
    on.Event<PartyRoomChangeSelfModelStateEventArgs>(Bind(this, &UI_JoyStick::OnChangeSelfModelState));
    on.Window(UIFlag::ui_rank, Bind(this, &UI_JoyStick::OnRankWndChangeShow));
    // Both windows share one handler, which does not look at the flag it is given.
    for (const UIFlag flag : kStandStillWindows) {
        on.Window(flag, Bind(this, &UI_JoyStick::OnPhotoGraphWndChangeShow));
    }
}

void UI_JoyStick::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_JoyStick::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // CheckInScene looks the player up by this ID, so it has to be set first.
    selfRoleID = LocalRole::RoleID();
    if (!IsInPartyRoom()) return;
    joystickObj->SetLocalPosition(kPlaceInPartyRoom);
    CheckInScene();
}

void UI_JoyStick::CheckInScene() {
    PATCHABLE(UI_JoyStick::CheckInScene);
    // The answer is kept as well as applied, because OnClickCameraPanel needs it later.
    selfModelInScene = CurrentRoom().IsExistInScene(selfRoleID);
    joystickObj->SetActive(selfModelInScene);
}

void UI_JoyStick::OnChangeSelfModelState() {
    PATCHABLE(UI_JoyStick::OnChangeSelfModelState);
    CheckInScene();
}

void UI_JoyStick::OnRankWndChangeShow(UIFlag flag, bool shown) {
    PATCHABLE(UI_JoyStick::OnRankWndChangeShow, flag, shown);
    // The ranking covers the camera panel too, so both go; the panel returns in either kind of
    // room, whatever becomes of the stick.
    cameraCtrlObj->SetActive(!shown);
    // In a party room the stick is for a player on the floor alone, as after the camera's window.
    if (!shown && IsInPartyRoom()) return CheckInScene();
    joystickObj->SetActive(!shown);
}

void UI_JoyStick::OnPhotoGraphWndChangeShow(UIFlag flag, bool shown) {
    PATCHABLE(UI_JoyStick::OnPhotoGraphWndChangeShow, flag, shown);
    // Closing the window must not give a stick to a party guest who has no model in the scene.
    if (!shown && IsInPartyRoom()) return CheckInScene();
    joystickObj->SetActive(!shown);
}

void UI_JoyStick::OnDragCameraPanel(Node& panel, Vec2 delta) {
    PATCHABLE(UI_JoyStick::OnDragCameraPanel, panel, delta);
    if (const auto camera = CameraCtrl()) camera->OnDrag(delta);
}

void UI_JoyStick::OnClickCameraPanel(Node& panel) {
    PATCHABLE(UI_JoyStick::OnClickCameraPanel, panel);
    // A click needs the player's model in the scene; drags, presses and scrolling do not, so a
    // mere onlooker can still move the camera.
    if (const auto camera = CameraCtrl(); camera && selfModelInScene) camera->OnClick();
}

void UI_JoyStick::OnPressCameraPanel(Node& panel, bool pressed) {
    PATCHABLE(UI_JoyStick::OnPressCameraPanel, panel, pressed);
    if (const auto camera = CameraCtrl()) camera->OnPress(pressed);
}

void UI_JoyStick::OnScrollCameraPanel(Node& panel, float amount) {
    PATCHABLE(UI_JoyStick::OnScrollCameraPanel, panel, amount);
    if (const auto camera = CameraCtrl()) camera->OnScroll(amount);
}

}  // namespace Modules::UI
