/// The login window's panel for making an account.
#pragma once

#include "features/login/ui/LoginPanel.h"

namespace Engine {
class TextInput;
class Toggle;
}  // namespace Engine

namespace Modules::UI {

class UI_RegisterCtrl final : public LoginPanel {
    REFLECTED(UI_RegisterCtrl, LoginPanel)

    /// Once the connection is up.
    void Go2RegisterAccount();
    std::string RegisterAccount() const;
    std::string RegisterPassword() const;

private:
    void OnCreate() override;
    void OnConfirmClick();

    Bound<TextInput> inputRegisterAccount;
    Bound<TextInput> inputRegisterPassword;
    Bound<Toggle> toggleUserAgreement;
    Bound<Node> btnConfirmRegister;
    Bound<Node> btnCancelRegister;
    FIELDS(inputRegisterAccount, inputRegisterPassword, toggleUserAgreement, btnConfirmRegister, btnCancelRegister)
};

}  // namespace Modules::UI
