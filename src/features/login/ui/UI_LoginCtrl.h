/// The login window's panel for an account and its password.
#pragma once

#include "features/login/ui/LoginPanel.h"

namespace Engine {
class TextInput;
}

namespace Modules::UI {

class UIAccountCtrl;

class UI_LoginCtrl final : public LoginPanel {
    REFLECTED(UI_LoginCtrl, LoginPanel)

    /// Once the connection is up: with what was typed or, while the panel is hidden, with the most recent account.
    void Login();
    void UpdateAccountData(const std::string& account, const std::string& password);

    /// Both tell the player what is wrong.
    static bool CheckAccount(const std::string& account);
    static bool CheckPassword(const std::string& password);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLoginClick();

    Bound<TextInput> inputLoginAccount;
    Bound<TextInput> inputLoginPassword;
    Bound<Node> accountList;
    Bound<Node> btnMoreAccount;
    Bound<UIAccountCtrl> nodeAccount;
    Bound<Node> btnMerrowLogin;
    Bound<Node> btnMerrowRegister;
    Bound<Node> btnClose;
    FIELDS(inputLoginAccount, inputLoginPassword, accountList, btnMoreAccount, nodeAccount, btnMerrowLogin,
           btnMerrowRegister, btnClose)
};

}  // namespace Modules::UI
