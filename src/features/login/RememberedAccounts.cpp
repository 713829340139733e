#include "features/login/RememberedAccounts.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Service.h"
#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"

namespace Modules::Client {
namespace {

using Engine::Json;
using Engine::Service;
using Platform::Preferences;

constexpr const char* kPreference = "Accounts";

std::string TextOf(const Json& entry, const char* member) {
    return entry.contains(member) && entry[member].is_string() ? entry[member].get<std::string>() : "";
}

}  // namespace

std::vector<Account> ReadRememberedAccounts() {
    const Json entries = Json::parse(Service<Preferences>().GetString(kPreference), nullptr, false);
    if (!entries.is_array()) return {};
    std::vector<Account> accounts;
    for (const Json& entry : entries) {
        const std::string name = TextOf(entry, "name");
        if (name.empty()) continue;
        accounts.push_back({name, Platform::ProtectedStorage::Unseal(TextOf(entry, "password")).value_or(""),
                            Platform::ProtectedStorage::Unseal(TextOf(entry, "remembered")).value_or("")});
    }
    return accounts;
}

void WriteRememberedAccounts(const std::vector<Account>& accounts) {
    Json entries = Json::array();
    for (const Account& account : accounts) {
        Json entry{{"name", account.name}, {"password", Platform::ProtectedStorage::Seal(account.password)}};
        if (!account.remembered.empty()) entry["remembered"] = Platform::ProtectedStorage::Seal(account.remembered);
        entries.push_back(std::move(entry));
    }
    Service<Preferences>().SetString(kPreference, entries.dump());
}

}  // namespace Modules::Client
