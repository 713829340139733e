/// Each role's blacklist, kept in the order players were put on it: `role.Section<Blacklist>()`.
#pragma once

#include <algorithm>
#include <vector>

#include "sandbox/server/Game.h"

namespace Sandbox {

struct Blacklist {
    static constexpr const char* kSection = "blacklist";
    std::vector<uint32_t> roles;
    FIELDS(roles)

    bool Holds(uint32_t roleId) const { return std::ranges::count(roles, roleId) != 0; }
};

}  // namespace Sandbox
