/// What the achievement windows share: the things a reward row gives the local role, and the reward window for them.
#pragma once

#include <string>
#include <vector>

#include "types/ItemInfo.h"

namespace Modules::UI::AttainmentRewards {

/// The male or the female of two reward columns, by the local role's sex.
std::vector<ItemInfo> ForLocalRole(const std::string& male, const std::string& female);
/// Opens the reward window with the things and, when there is one, the title as a second kind; the new-title dots
/// follow.
void ShowClaimed(const std::vector<ItemInfo>& items, uint16_t titleId);

}  // namespace Modules::UI::AttainmentRewards
