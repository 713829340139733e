/*
 * Keeps the player's consent in one setting, mirrored by a check box, and holds a sign-in back
 * until it is given. The prompt remembers the sign-in type it was opened for, so that accepting
 * stores the consent, ticks the box and goes on with that type. Closing or cancelling only hides
 * the prompt and leaves the setting alone.
 */
#include "features/login/ui/UI_LoginPrivateCtrl.h"

#include "commons/sdk/SDKManager.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ui/UI_ServiceWebView.h"
#include "resources/update/PackageConfig.h"
#include "ui/widgets/UICheckBox.h"

namespace Modules::UI {
namespace {

void OpenPrivacyPage() {
    UI_ServiceWebView::CreateWnd(PackageInfo::Unquoted(PackageConfig::Current().privacyUrl));
}

}  // namespace

REFLECT(UI_PrivacyTips);

void UI_PrivacyTips::OnCreate() {
    PATCHABLE(UI_PrivacyTips::OnCreate);
    WhenClicked(btnClose, Bind(this, &UI_PrivacyTips::Hide));
    WhenClicked(btnCancel, Bind(this, &UI_PrivacyTips::Hide));
    WhenClicked(btnOK, Bind(this, &UI_PrivacyTips::OnAccept));
    WhenClicked(lblContent, Bind(this, [] { OpenPrivacyPage(); }));
}

void UI_PrivacyTips::Show(Platform::SdkLoginType type) {
    PATCHABLE(UI_PrivacyTips::Show, type);
    // OnAccept takes no argument and reads the type from here, so each Show must set it before the
    // prompt can be accepted.
    accountType = type;
    root->SetActive(true);
}

void UI_PrivacyTips::Hide() {
    PATCHABLE(UI_PrivacyTips::Hide);
    root->SetActive(false);
}

void UI_PrivacyTips::OnAccept() {
    PATCHABLE(UI_PrivacyTips::OnAccept);
    SettingManager::Instance().set_IsSelectPrivacy(true);
    checkBoxPrivacy->set_value(true);
    SDKManager::Singleton().Login(accountType);
    Hide();
}

REFLECT(UI_LoginPrivateCtrl);

void UI_LoginPrivateCtrl::OnCreate() {
    PATCHABLE(UI_LoginPrivateCtrl::OnCreate);
    WhenClicked(lblPrivacy, Bind(this, [] { OpenPrivacyPage(); }));
    // The stored choice goes in before onChange is bound, so restoring it does not run
    // OnPrivacyChange.
    checkBoxPrivacy->set_value(SettingManager::Instance().IsSelectPrivacy());
    checkBoxPrivacy->onChange = Bind(this, &UI_LoginPrivateCtrl::OnPrivacyChange);
    privacyTips->Hide();
}

bool UI_LoginPrivateCtrl::HasHook() const {
    PATCHABLE(UI_LoginPrivateCtrl::HasHook);
    // The answer comes from the box, not from the setting, which is why OnAccept has to update
    // both.
    return checkBoxPrivacy->value();
}

void UI_LoginPrivateCtrl::Show(Platform::SdkLoginType accountType) {
    PATCHABLE(UI_LoginPrivateCtrl::Show, accountType);
    privacyTips->Show(accountType);
}

void UI_LoginPrivateCtrl::OnPrivacyChange(UICheckBox& box) {
    PATCHABLE(UI_LoginPrivateCtrl::OnPrivacyChange, box);
    SettingManager::Instance().set_IsSelectPrivacy(box.value());
}

}  // namespace Modules::UI
