#include "scene/SceneWaitScene.h"

#include "core/settings/SettingManager.h"
#include "scene/RoomView.h"
#include "scene/SceneStepHook.h"
#include "scene/ui/UI_SceneCommonWnd.h"
#include "ui/window/UIManager.h"

namespace Modules {

using namespace UI;

namespace {

const SceneClass kClass = SceneClass::Of<SceneWaitScene>(SceneType::Wait);

}  // namespace

void SceneWaitScene::LoadOther() {
    StartRoutine(OpenWindows());
}

Routine SceneWaitScene::OpenWindows() {
    co_await UIManager::ShowUIAsync(UIFlag::ui_room_wait);
    co_await UIManager::ShowUIAsync(UIFlag::ui_joystick);
    UI_SceneCommonWnd::CreateWnd();
    SceneStepHook::Fire(SceneStep::WaitingRoomReady);
    isLoadOtherComplete = true;
}

void SceneWaitScene::LoadComplete() {
    SceneBase::LoadComplete();
    // A new player's guide may offer a first dance here: getting ready could start the others' round under it.
    if (SettingManager::Instance().IsAutoDanceRoomReady() && !UIManager::ContainsShowing(UIFlag::ui_guid)) {
        CurrentRoom().SendMsgChangeRoomRoleState(ERoomRoleState::ERoomRoleState_Ready);
    }
}

}  // namespace Modules
