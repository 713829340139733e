/// The base of the panels that the login window switches by its state.
#pragma once

#include "engine/scene/Node.h"
#include "features/login/LoginEvents.h"

namespace Modules::UI {

class LoginPanel : public Component {
    REFLECTED(LoginPanel, Component)

    virtual void SetState(bool shown);

protected:
    /// Asks the login window to change its state.
    void GoTo(LoginWndState state);
    void GoToWhenClicked(Node& button, LoginWndState state);
};

}  // namespace Modules::UI
