#include "features/login/ui/UI_LoginCtrl.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Utf8.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ClientLogin.h"
#include "features/login/ui/UIAccountCtrl.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

constexpr size_t kShortestEntry = 6;

bool CheckLength(const std::string& text, const char* emptyTip, const char* shortTip) {
    if (Utf8::Decode(text).size() >= kShortestEntry) return true;
    UIMessageMgr::ShowMessageTips(Localize(text.empty() ? emptyTip : shortTip));
    return false;
}

}  // namespace

REFLECT(UI_LoginCtrl);

void UI_LoginCtrl::OnCreate() {
    PATCHABLE(UI_LoginCtrl::OnCreate);
    WhenClicked(btnMerrowLogin, Bind(this, &UI_LoginCtrl::OnLoginClick));
    WhenClicked(btnMoreAccount, Bind(nodeAccount.Get(), &UIAccountCtrl::Show));
    GoToWhenClicked(*btnMerrowRegister, LoginWndState::Register);
    GoToWhenClicked(*btnClose, LoginWndState::Main);
}

void UI_LoginCtrl::OnEnable() {
    PATCHABLE(UI_LoginCtrl::OnEnable);
    accountList->SetActive(Clients().CLogin().GetSaveAccountList().size() > 1);
}

void UI_LoginCtrl::OnLoginClick() {
    PATCHABLE(UI_LoginCtrl::OnLoginClick);
    Events().FireNow(this, StartLoginEventArgs::Create(false));
}

void UI_LoginCtrl::Login() {
    PATCHABLE(UI_LoginCtrl::Login);
    Client::Account entered{inputLoginAccount->Text(), inputLoginPassword->Text()};
    if (!GetNode().IsActiveInWorld()) entered = Clients().CLogin().GetSaveAccount().value_or(Client::Account());
    if (!CheckAccount(entered.name) || !CheckPassword(entered.password)) return;
    Clients().CLogin().MerrowLogin(entered.name, entered.password);
}

void UI_LoginCtrl::UpdateAccountData(const std::string& account, const std::string& password) {
    PATCHABLE(UI_LoginCtrl::UpdateAccountData, account, password);
    inputLoginAccount->SetText(account);
    inputLoginPassword->SetText(password);
}

bool UI_LoginCtrl::CheckAccount(const std::string& account) {
    PATCHABLE_STATIC(UI_LoginCtrl::CheckAccount, account);
    return CheckLength(account, "账号不能为空", "帐号不能少于6位");
}

bool UI_LoginCtrl::CheckPassword(const std::string& password) {
    PATCHABLE_STATIC(UI_LoginCtrl::CheckPassword, password);
    return CheckLength(password, "密码不能为空", "密码不能少于6位");
}

}  // namespace Modules::UI
