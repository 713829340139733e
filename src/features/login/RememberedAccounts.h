/// The accounts that have logged in on this device. They are a preference, with their passwords sealed.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace Modules::Client {

struct Account {
    std::string name;
    std::string password;
    FIELDS(name, password)
};

/// The most recent first. A password that can no longer be unsealed comes back empty.
std::vector<Account> ReadRememberedAccounts();
void WriteRememberedAccounts(const std::vector<Account>& accounts);

}  // namespace Modules::Client
