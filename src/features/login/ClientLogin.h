/// The player's session with the account server.
#pragma once

#include "core/module/IClientSystem.h"

namespace Modules::Client {

// TODO(features/login): logging in and out, the heartbeat, the line switch and the remembered accounts.
class ClientLogin final : public IClientSystem {
    REFLECTED(ClientLogin, IClientSystem)

    void Clear() override;

    /// The server has accepted the login and told whether a role exists.
    bool IsLogined() const;
    void set_IsLogined(bool value);
    /// The player asked to log out, so the loss of the connection that follows is no accident.
    bool IsSendLogout() const;
    void set_IsSendLogout(bool value);

private:
    bool m_isLogined = false;
    bool m_isSendLogout = false;
    FIELDS(m_isLogined, m_isSendLogout)
};

}  // namespace Modules::Client
