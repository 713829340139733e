/*
 * Runs the capital's own part of loading: its windows, the camera flight for newcomers, and the
 * steps announced afterwards. LoadOther starts OpenWindows, and LoadComplete then chooses between
 * the entrance and the normal finish. A flight borrows the shared camera, hides the controls and
 * blocks touches, so each way out of it has to pass through EndFlight.
 */
#include "scene/SceneCapital.h"

#include "core/GameConfig.h"
#include "core/module/LocalRole.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "resources/update/PackageConfig.h"
#include "scene/ISceneModule.h"
#include "scene/SceneStepHook.h"
#include "scene/SceneTree.h"
#include "scene/ui/UI_SceneCommonWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {

using namespace UI;

namespace {

const SceneClass kClass = SceneClass::Of<SceneCapital>(SceneType::Main);

constexpr std::string_view kFlightNode = "EnterCamera";
constexpr std::string_view kFlightClip = "Take 001";
constexpr double kPauseAfterFlight = 1;

// Starts as a constant null, so a static Preparation in another source file can set it whatever
// the order of initialization. A later Preparation replaces an earlier one.
Routine (*g_prepare)() = nullptr;

Routine NothingToPrepare() {
    co_return;
}

bool GetsEntrance() {
    return !LocalRole::HasFinishedGuide() && GameConfig::OpenGuide() && !PackageConfig::Current().IosState;
}

void ShowControls(bool show) {
    for (const UIFlag flag : {UIFlag::ui_main, UIFlag::ui_joystick}) {
        if (const Handle<UIPanelBase> window = UIManager::GetUIWnd(flag)) window->SetActiveByRoot(show);
    }
}

}  // namespace

SceneCapital::Preparation::Preparation(Routine (*prepare)()) {
    g_prepare = prepare;
}

void SceneCapital::LoadOther() {
    StageRoot()->SetLayerOfTree(SceneTree::kCapitalLayer);
    StartRoutine(OpenWindows());
}

Routine SceneCapital::OpenWindows() {
    co_await UIManager::ShowUIAsync(UIFlag::ui_joystick);
    co_await (g_prepare ? g_prepare() : NothingToPrepare());
    UI_SceneCommonWnd::CreateWnd();
    co_await UIManager::ShowUIAsync(UIFlag::ui_main);
    isLoadOtherComplete = true;
}

void SceneCapital::LoadComplete() {
    if (GetsEntrance()) {
        BeginEntrance();
        SceneStepHook::Fire(SceneStep::Loaded);
        // This branch does not call SceneBase::LoadComplete, so it has to set the flag itself.
        isLoadComplete = true;
        return;
    }
    SceneBase::LoadComplete();
    if (!LocalRole::HasFinishedGuide()) return SceneStepHook::Fire(SceneStep::GuideDue);
    if (!AppInterface::SceneModule->CheckEnterTraceRoom()) SceneStepHook::Fire(SceneStep::CapitalReady);
}

void SceneCapital::BeginEntrance() {
    const Handle<Node> mount = StageUtilityRoot()->FindDescendant(kFlightNode);
    const Handle<ClipPlayer> clips = mount ? mount->GetComponentInParents<ClipPlayer>() : nullptr;
    const std::shared_ptr<ClipState> flight = clips ? clips->Play(kFlightClip) : nullptr;
    // If the node, the player or the clip is missing, the entrance ends at once and the newcomer
    // still gets controls and a camera controller.
    if (!flight) return OnEntranceFinished();

    m_isFlying = true;
    Node& camera = SceneCamera()->GetNode();
    camera.SetParent(mount);
    camera.SetLocalPosition(Vec3(0));
    camera.SetLocalEuler({0, 180, 0});
    clips->Advance(0);
    // A clip of length 4 ends the entrance after 5, counting the pause.
    CallAfter(flight->Length() + kPauseAfterFlight, Bind(this, &SceneCapital::OnEntranceFinished));
    UIMessageMgr::ShowMsgEmptyMask(true);
    ShowControls(false);
}

void SceneCapital::OnEntranceFinished() {
    ShowControls(true);
    EndFlight();
    CreateCameraCtrl();
    if (!LocalRole::HasFinishedGuide()) SceneStepHook::Fire(SceneStep::GuideDue);
}

void SceneCapital::EndFlight() {
    // Clearing the flag as it is read makes a second call harmless, and a call without a flight
    // does nothing.
    if (!std::exchange(m_isFlying, false)) return;
    SceneCamera()->GetNode().SetParentKeepingPlace(SceneRoot());
    UIMessageMgr::ShowMsgEmptyMask(false);
}

void SceneCapital::Destroy() {
    // The camera outlives this scene, so it must leave the stage's node before the base class
    // tears the scene down. Leaving in mid-flight also lifts the touch mask here.
    EndFlight();
    SceneBase::Destroy();
}

}  // namespace Modules
