/// The accounts that have logged in on this device. They are a preference, with their passwords sealed, and so is the
/// tag that each one's last login was given, which the next presents so that the server knows the device.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace Modules::Client {

struct Account {
    std::string name;
    std::string password;
    /// Empty until the account has logged in here.
    std::string remembered;
    FIELDS(name, password, remembered)
};

/// The most recent first. A password that can no longer be unsealed comes back empty.
std::vector<Account> ReadRememberedAccounts();
void WriteRememberedAccounts(const std::vector<Account>& accounts);

}  // namespace Modules::Client
