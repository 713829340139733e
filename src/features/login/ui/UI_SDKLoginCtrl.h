/// The login window's panel for signing in through the platform SDK.
#pragma once

#include "features/login/ui/LoginPanel.h"
#include "platform/Sdk.h"

namespace Engine {
class Grid;
}

namespace Modules::UI {

class UI_SDKLoginCtrl final : public LoginPanel {
    REFLECTED(UI_SDKLoginCtrl, LoginPanel)

    void SetState(bool shown) override;

    /// Whether the privacy terms are accepted.
    Callback<bool()> IsPrivateHook;
    /// Asks for that, on the way to a sign-in of the given type.
    Action<Platform::SdkLoginType> ShowPrivate;

private:
    void OnCreate() override;
    void SignIn(Platform::SdkLoginType accountType);

    Bound<Node> btnFB;
    Bound<Node> btnGP;
    Bound<Node> btnGuest;
    Bound<Node> btnApple;
    Bound<Grid> btnGrid;
    FIELDS(btnFB, btnGP, btnGuest, btnApple, btnGrid)
};

}  // namespace Modules::UI
