#include "features/chat/service/IMOptions.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "features/login/ClientServer.h"
#include "resources/update/PackageConfig.h"

namespace Modules::Client {

const std::string& IMOptions::IMPW() {
    return PackageConfig::Current().imPassword;
}

void IMOptions::SetRoleID(uint32_t roleID) {
    id = GetIMID(std::to_string(roleID));
}

std::string IMOptions::GetIMID(const std::string& id) {
    return fmt::format("{}_{}", Clients().CServer().GetCurrentServerID(), id);
}

void IMOptions::Log(const std::string& message) {
    if (LogEnable) Engine::Log::Info("IMOptions {}", message);
}

void IMOptions::LogError(const std::string& message) {
    if (LogEnable) Engine::Log::Error("IMOptions {}", message);
}

}  // namespace Modules::Client
