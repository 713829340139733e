/// The sandbox's accounts: the game's own, which have passwords, and those of platform users, which have tokens.
#pragma once

#include "features/login/LoginMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// A refusal's code is its request's id followed by two digits. content/texts/login.yaml has the texts.
enum LoginRefusal : uint32_t {
    kWrongPassword = 51301,
    kTokenRefused = 51302,
    kLoginBusy = 51303,
    kAccountTaken = 51501,
    kBadAccountName = 51502,
    kCreateBusy = 51503,
};

Account& RegisterAccount(Game& game, const std::string& name, const PasswordDigest& password);

/// What the platform's sign-in hands to a user. The first token makes the user's account, and each replaces the last.
/// Its key is derived aside, and then `issued` gets the token on the game's thread, once the account holds it. False,
/// and nothing is issued, when the work aside is refused.
bool IssueLoginToken(Game& game, const std::string& platformUserId, std::function<void(const std::string&)> issued);

}  // namespace Sandbox
