/*
 * Runs photo mode from its showing to its hiding. A static flag marks that span, and the scene tap
 * hook reads it to ignore taps. Name plates are switched by event, and the shutter turns the scene
 * camera's view into a picture for the share window.
 */
#include "features/player/ui/UI_PhotoGraphWnd.h"

#include "commons/task/TaskActions.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/CutImage.h"
#include "features/player/ui/UI_ShareWnd.h"
#include "scene/SceneHooks.h"
#include "ui/billboard/UIBillboardManager.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

// The hook below only ever adds a reason to ignore a tap: a tap that is already ignored stays so.
WINDOW(UI_PhotoGraphWnd, ui_photo_graph);

namespace {

/// While the player frames a picture, a tap on the scene moves nobody.
const SceneTapHook kTaps = SceneTapHook::On([](bool& ignore) { ignore = ignore || UI_PhotoGraphWnd::IsPhotoGraph(); });

}  // namespace

void UI_PhotoGraphWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_PhotoGraphWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_PhotoGraphWnd>());
}

bool UI_PhotoGraphWnd::IsPhotoGraph() {
    PATCHABLE_STATIC(UI_PhotoGraphWnd::IsPhotoGraph);
    return isPhotoGraph;
}

void UI_PhotoGraphWnd::InitWndOnAwake() {
    PATCHABLE(UI_PhotoGraphWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_PhotoGraphWnd::Close));
    WhenClicked(btnShutter, Bind(this, &UI_PhotoGraphWnd::OnClickShutter));
    billboardCheckBox->onChange = Bind(this, [this](UICheckBox&) { OnBillboardChange(); });
}

void UI_PhotoGraphWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PhotoGraphWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    isPhotoGraph = true;
    billboardCheckBox->Set(false, false);
}

// The name plates are asked to show again whatever the check box says, so plates hidden for a
// picture do not stay hidden after the mode ends.
void UI_PhotoGraphWnd::OnHideWnd() {
    PATCHABLE(UI_PhotoGraphWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    isPhotoGraph = false;
    Events().Fire(this, ChangeAllUIBillboardStateEventArgs::Create(true));
}

void UI_PhotoGraphWnd::OnBillboardChange() {
    PATCHABLE(UI_PhotoGraphWnd::OnBillboardChange);
    // The event carries whether plates are visible, the box whether they are hidden, hence the
    // negation: a ticked box sends false.
    Events().Fire(this, ChangeAllUIBillboardStateEventArgs::Create(!billboardCheckBox->value()));
}

// Without a scene camera or a captured picture the tap ends quietly: no share window opens and no
// task progress is told.
void UI_PhotoGraphWnd::OnClickShutter() {
    PATCHABLE(UI_PhotoGraphWnd::OnClickShutter);
    const Handle<Node> cameraNode = World::Current().Find("SceneRoot/SceneCamera");
    const Handle<Camera> camera = cameraNode ? cameraNode->GetComponent<Camera>() : nullptr;
    if (!camera) return;
    const std::shared_ptr<Texture> picture = Utility::CutImage::Capture(*camera, Screen::Width(), Screen::Height());
    if (!picture) return;
    ShareData data;
    // Each field gets its own copy of the picture, so work on the watermarked one does not reach
    // the original.
    Utility::CutImage::CopyTexture(data.shareOriginalTx, *picture);
    Utility::CutImage::CopyTexture(data.shareWatermarkTx, *picture);
    UI_ShareWnd::CreateWnd(data);
    // Told once the picture is taken, whether or not the player goes on to share it.
    TaskActions::Tell(Common::ETaskAction::ETaskAction_TakeAPicture);
}

}  // namespace Modules::UI
