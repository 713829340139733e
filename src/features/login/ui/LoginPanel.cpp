#include "features/login/ui/LoginPanel.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

REFLECT(LoginPanel);

void LoginPanel::SetState(bool shown) {
    PATCHABLE(LoginPanel::SetState, shown);
    GetNode().SetActive(shown);
}

void LoginPanel::GoTo(LoginWndState state) {
    PATCHABLE(LoginPanel::GoTo, state);
    Events().FireNow(this, ChangeLoginStateEventArgs::Create(state));
}

void LoginPanel::GoToWhenClicked(Node& button, LoginWndState state) {
    PATCHABLE(LoginPanel::GoToWhenClicked, button, state);
    WhenClicked(button, Bind(this, [this, state] { GoTo(state); }));
}

}  // namespace Modules::UI
