/*
 * Gives a journey a role that it can log in with: the role is looked up by name, and only when
 * there is none are a role and its account created and tied together by the role's id.
 */
#include "tests/journeys/harness/ReadyMadeRole.h"

#include "platform/Crypto.h"
#include "sandbox/login/Accounts.h"

namespace Testing {

std::string AccountOf(const std::string& roleName) {
    return roleName + "_account";
}

Sandbox::Role& ReadyMadeRole(Sandbox::Game& game, const std::string& roleName) {
    // A role that is found returns here, so its account is not registered a second time.
    if (Sandbox::Role* role = game.GetStore().FindRoleNamed(roleName)) return *role;
    Sandbox::Role& role = game.CreateRole(roleName);
    const auto password = Platform::Md5(Platform::AsBytes(kReadyMadePassword));
    Sandbox::RegisterAccount(game, AccountOf(roleName), password).roleId = role.id;
    return role;
}

}  // namespace Testing
