/*
 * Turns each sign-in button into a login of its type, but only once the privacy terms are
 * accepted. Both callbacks used for that are bound by the login window.
 */
#include "features/login/ui/UI_SDKLoginCtrl.h"

#include "commons/sdk/SDKManager.h"
#include "core/script/Patchable.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

using Platform::SdkLoginType;

REFLECT(UI_SDKLoginCtrl);

void UI_SDKLoginCtrl::OnCreate() {
    PATCHABLE(UI_SDKLoginCtrl::OnCreate);
    WhenClicked(btnFB, Bind(this, [this] { SignIn(SdkLoginType::Facebook); }));
    WhenClicked(btnGP, Bind(this, [this] { SignIn(SdkLoginType::GooglePlay); }));
    WhenClicked(btnGuest, Bind(this, [this] { SignIn(SdkLoginType::Guest); }));
    btnGP->SetActive(true);
    btnApple->SetActive(false);
}

void UI_SDKLoginCtrl::SetState(bool shown) {
    PATCHABLE(UI_SDKLoginCtrl::SetState, shown);
    LoginPanel::SetState(shown);
    // Laid out again on each showing, after the base class has applied the state.
    if (shown) btnGrid->Reposition();
}

void UI_SDKLoginCtrl::SignIn(SdkLoginType accountType) {
    PATCHABLE(UI_SDKLoginCtrl::SignIn, accountType);
    // Without consent the type goes to the prompt, which performs the login itself on acceptance.
    if (!IsPrivateHook()) return ShowPrivate(accountType);
    SDKManager::Singleton().Login(accountType);
}

}  // namespace Modules::UI
