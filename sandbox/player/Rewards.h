/// Giving a role what a table promises its sex.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"

namespace Sandbox {

/// Grants the male or the female of two reward columns, and gives what that was.
inline std::vector<ItemInfo> GrantBySex(Game& game, Role& role, const std::string& male, const std::string& female) {
    const std::string& cell = Common::BySex(role.Section<Profile>().sex, male, female);
    const std::vector<ItemInfo> rewards = Common::Utility::ConvertExcel::ParseRewards(cell);
    Grant(game, role, rewards);
    return rewards;
}

}  // namespace Sandbox
