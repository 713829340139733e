/// The player's identity on the messaging service: the user id "server_role" and the password of its logins.
#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace Modules::Client {

class IMOptions : public Common::Singleton<IMOptions> {
public:
    /// The wrapper's own log lines are written only when this is on.
    static inline bool LogEnable = false;

    /// Empty until `SetRoleID`.
    const std::string& IMID() const;
    /// The package's setting, the same for every player. Never log it.
    static const std::string& IMPW();

    void SetRoleID(uint32_t roleID);
    /// "{server}_{id}" with the player's own current server, so that private chat reaches the same server only.
    static std::string GetIMID(const std::string& id);

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

private:
    std::string id;
};

}  // namespace Modules::Client
