#include "features/login/ClientLogin.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

REFLECT(ClientLogin);
CLIENT_SYSTEM(ClientLogin, CLogin);

void ClientLogin::Clear() {
    PATCHABLE(ClientLogin::Clear);
    set_IsLogined(false);
}

bool ClientLogin::IsLogined() const {
    PATCHABLE(ClientLogin::IsLogined);
    return m_isLogined;
}

void ClientLogin::set_IsLogined(bool value) {
    PATCHABLE(ClientLogin::set_IsLogined, value);
    m_isLogined = value;
}

bool ClientLogin::IsSendLogout() const {
    PATCHABLE(ClientLogin::IsSendLogout);
    return m_isSendLogout;
}

void ClientLogin::set_IsSendLogout(bool value) {
    PATCHABLE(ClientLogin::set_IsSendLogout, value);
    m_isSendLogout = value;
}

}  // namespace Modules::Client
