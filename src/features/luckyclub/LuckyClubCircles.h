/// The two circles that wishes go to, as the lucky club asks about them: the local player's kinfolk and troupe.
#pragma once

#include <cstdint>

namespace Modules::Client::LuckyClubCircles {

bool HasKinfolk();
bool IsKinfolk(uint32_t roleId);

}  // namespace Modules::Client::LuckyClubCircles
