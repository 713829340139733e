/// The role, as the platform SDK is told of it after a login. Numbers are in decimal.
#pragma once

#include <string>

#include "engine/reflect/Fields.h"

namespace Modules::Client {

struct SubmitRoleInfoData {
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string serverId;
    std::string vipLevel;
    FIELDS(roleId, roleName, roleLevel, serverId, vipLevel)

    /// As a JSON object.
    std::string toString() const;
};

}  // namespace Modules::Client
