/*
 * Shows a captured picture with the logo over it, and saves or shares the variant that the check
 * box selects. Both buttons rely on SaveChosen, which writes the file and leaves its path in
 * saveTxPath; sharing reuses that path, while saving writes again. An action that gets no file
 * waits in clickState until a grant of the storage permission arrives as an event and runs it
 * again. Changing the check box drops the path, and hiding the window drops the pictures, the path
 * and the waiting action.
 */
#include "features/player/ui/UI_ShareWnd.h"

#include "commons/sdk/SDKEvents.h"
#include "commons/sdk/SDKManager.h"
#include "commons/task/TaskActions.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/CutImage.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr int kLogoRight = 0, kLogoBottom = 10;

}  // namespace

WINDOW(UI_ShareWnd, ui_share);

void UI_ShareWnd::CreateWnd(const ShareData& data) {
    PATCHABLE_STATIC(UI_ShareWnd::CreateWnd, data);
    UIManager::Show<UI_ShareWnd>(data);
}

void UI_ShareWnd::InitWndOnAwake() {
    PATCHABLE(UI_ShareWnd::InitWndOnAwake);
    WhenClicked(btnSave, Bind(this, &UI_ShareWnd::OnClickSave));
    WhenClicked(btnFacebook, Bind(this, [this] { Share(ShareClickState::ShareFB); }));
    WhenClicked(btnIns, Bind(this, [this] { Share(ShareClickState::ShareIn); }));
    removeLogo->onChange = Bind(this, [this](UICheckBox&) { OnRemoveLogoChange(); });
}

void UI_ShareWnd::Listen(Listening& on) {
    PATCHABLE(UI_ShareWnd::Listen, on);
    on.Event(Bind(this, &UI_ShareWnd::OnPermission));
}

// Null data is allowed: both pictures are then null, and SaveChosen finds nothing to write.
void UI_ShareWnd::OnShow(const ShareData* shared) {
    PATCHABLE(UI_ShareWnd::OnShow, shared);
    // Shown before its texture is read on the next line; without that texture the watermark
    // picture stays as it was passed in.
    logoTx->Show("logo", "Share/");
    currLogoTx = logoTx->mTexture->GetTexture();
    removeLogo->Set(false, false);
    // Called directly, so that the logo's visibility and the empty path match the reset box
    // however the box reports the change.
    OnRemoveLogoChange();
    currShareData = shared ? std::optional(*shared) : std::nullopt;
    currOriginalTx = shared ? shared->shareOriginalTx : nullptr;
    currWatermarkTx = shared ? shared->shareWatermarkTx : nullptr;
    if (currOriginalTx) shareOriginalTx->SetTexture(currOriginalTx);
    if (currWatermarkTx && currLogoTx) {
        // The result replaces only this window's pointer; currShareData still holds the picture
        // that was passed in.
        currWatermarkTx = Utility::CutImage::AddWatermark(currWatermarkTx, *currLogoTx, kLogoRight, kLogoBottom);
    }
}

void UI_ShareWnd::OnHideWnd() {
    PATCHABLE(UI_ShareWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    shareOriginalTx->SetTexture(nullptr);
    currShareData.reset();
    logoTx->Clear();
    saveTxPath.clear();
    currWatermarkTx = currLogoTx = currOriginalTx = nullptr;
    // A permission granted later must not carry out an action of this showing.
    clickState = ShareClickState::None;
}

void UI_ShareWnd::OnRemoveLogoChange() {
    PATCHABLE(UI_ShareWnd::OnRemoveLogoChange);
    // Only the logo's node is switched. Both pictures stay in memory, so SaveChosen can pick
    // either without composing again.
    logoTx->GetNode().SetActive(!removeLogo->value());
    // The file saved before shows the other choice.
    saveTxPath.clear();
}

// True means that saveTxPath names a file. False is silent when there is no picture or no path
// came back, and has already told the player when the save threw.
bool UI_ShareWnd::SaveChosen() {
    PATCHABLE(UI_ShareWnd::SaveChosen);
    const std::shared_ptr<Texture>& chosen = removeLogo->value() ? currOriginalTx : currWatermarkTx;
    if (!chosen) return false;
    try {
        const std::optional<Platform::Path> path = Utility::CutImage::SaveCapture(*chosen);
        // If SaveCapture throws, the former path stays, and it still fits the choice because a
        // toggle would have cleared it.
        saveTxPath = path ? path->string() : std::string();
    } catch (const std::exception& error) {
        Log::Warning("UI_ShareWnd SaveChosen, {}", error.what());
        OnSaveCallBack("1");
        return false;
    }
    return !saveTxPath.empty();
}

void UI_ShareWnd::OnClickSave() {
    PATCHABLE(UI_ShareWnd::OnClickSave);
    if (SaveChosen()) {
        clickState = ShareClickState::None;
        return OnSaveCallBack("0");
    }
    // One action waits at a time: a failed save followed by a failed Facebook share leaves only
    // the share to run.
    clickState = ShareClickState::SaveImage;
}

void UI_ShareWnd::Share(ShareClickState state) {
    PATCHABLE(UI_ShareWnd::Share, state);
    if (saveTxPath.empty() && !SaveChosen()) {
        clickState = state;
        return;
    }
    clickState = ShareClickState::None;
    // Every state but ShareFB goes to Instagram, so callers pass only the two share states.
    const auto platform =
        state == ShareClickState::ShareFB ? SDKManager::SharePlatform::Facebook : SDKManager::SharePlatform::Instagram;
    SDKManager::Singleton().ShareImage(platform, saveTxPath);
    // Told right after the hand-over, without looking at how the share ended.
    TaskActions::Tell(Common::ETaskAction::ETaskAction_Share);
}

void UI_ShareWnd::OnPermission(const GetPermissionCallbackEventArgs& event) {
    PATCHABLE(UI_ShareWnd::OnPermission, event);
    // A refusal returns before clickState is touched, so a later grant can still run the action.
    if (event.PermissionName != kStoragePermission || !event.IsOK) return;
    // The waiting action runs once, and is then forgotten.
    const ShareClickState waiting = std::exchange(clickState, ShareClickState::None);
    // Since clickState was emptied beforehand, an action that fails again can set itself waiting
    // anew.
    if (waiting == ShareClickState::SaveImage) return OnClickSave();
    if (waiting == ShareClickState::ShareFB || waiting == ShareClickState::ShareIn) Share(waiting);
}

// Any result but "0" shows the failure text; SaveChosen passes "1" after an exception.
void UI_ShareWnd::OnSaveCallBack(const std::string& result) {
    PATCHABLE(UI_ShareWnd::OnSaveCallBack, result);
    UIMessageMgr::ShowMessageTips(result == "0" ? Localize("照片已经保存到本地")
                                                : Localize("无法保存照片,请检查权限和设置"));
}

}  // namespace Modules::UI
