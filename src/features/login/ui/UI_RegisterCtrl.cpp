/*
 * Checks the input for a new account and starts the registration, which runs in two halves.
 * Confirming only fires a StartLogin event; the login window then connects and calls
 * Go2RegisterAccount, which sends the request. The window also reads the two fields afterwards to
 * fill in its login panel.
 */
#include "features/login/ui/UI_RegisterCtrl.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ClientLogin.h"
#include "features/login/ui/UI_LoginCtrl.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {

REFLECT(UI_RegisterCtrl);

void UI_RegisterCtrl::OnCreate() {
    PATCHABLE(UI_RegisterCtrl::OnCreate);
    WhenClicked(btnConfirmRegister, Bind(this, &UI_RegisterCtrl::OnConfirmClick));
    GoToWhenClicked(*btnCancelRegister, LoginWndState::Login);
}

void UI_RegisterCtrl::OnConfirmClick() {
    PATCHABLE(UI_RegisterCtrl::OnConfirmClick);
    // The agreement is checked first, so an unticked toggle gives its message before the name and
    // password are looked at.
    if (!toggleUserAgreement->Value()) return UIMessageMgr::ShowMessageTips(Localize("请先同意用户协议"));
    // The server sees only a digest, so it would make an account that the login panel then always refuses.
    if (!UI_LoginCtrl::CheckAccount(RegisterAccount()) || !UI_LoginCtrl::CheckPassword(RegisterPassword())) return;
    // The true marks a registration, which makes UI_LoginWnd set isRegisterConnect and connect
    // without the package check.
    Events().FireNow(this, StartLoginEventArgs::Create(true));
}

void UI_RegisterCtrl::Go2RegisterAccount() {
    PATCHABLE(UI_RegisterCtrl::Go2RegisterAccount);
    Clients().CLogin().MerrowCreateAccount(RegisterAccount(), RegisterPassword());
}

std::string UI_RegisterCtrl::RegisterAccount() const {
    PATCHABLE(UI_RegisterCtrl::RegisterAccount);
    return inputRegisterAccount->Text();
}

std::string UI_RegisterCtrl::RegisterPassword() const {
    PATCHABLE(UI_RegisterCtrl::RegisterPassword);
    return inputRegisterPassword->Text();
}

}  // namespace Modules::UI
