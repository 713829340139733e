/*
 * Builds the messaging user id from the player's current server and role id and keeps it for the
 * logins, while the password is read from the package settings at each call.
 */
#include "features/chat/service/IMOptions.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "features/login/ClientServer.h"
#include "resources/update/PackageConfig.h"

namespace Modules::Client {

const std::string& IMOptions::IMID() const {
    SCRIPT_CALLABLE(IMOptions::IMID);
    return id;
}

const std::string& IMOptions::IMPW() {
    PATCHABLE_STATIC(IMOptions::IMPW);
    return PackageConfig::Current().imPassword;
}

void IMOptions::SetRoleID(uint32_t roleID) {
    PATCHABLE(IMOptions::SetRoleID, roleID);
    // The server is read at this moment, so the kept id stays as it is when the server changes,
    // until this is called again.
    id = GetIMID(std::to_string(roleID));
}

std::string IMOptions::GetIMID(const std::string& id) {
    PATCHABLE_STATIC(IMOptions::GetIMID, id);
    // On server 12, the id "3456" gives "12_3456".
    return fmt::format("{}_{}", Clients().CServer().GetCurrentServerID(), id);
}

void IMOptions::Log(const std::string& message) {
    PATCHABLE_STATIC(IMOptions::Log, message);
    if (LogEnable) Engine::Log::Info("IMOptions {}", message);
}

void IMOptions::LogError(const std::string& message) {
    PATCHABLE_STATIC(IMOptions::LogError, message);
    if (LogEnable) Engine::Log::Error("IMOptions {}", message);
}

}  // namespace Modules::Client
