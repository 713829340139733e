#include "features/luckyclub/LuckyClubCircles.h"

namespace Modules::Client::LuckyClubCircles {

// TODO(features/family): the kinfolk relation (ClientFamily::IsHasKinfolk, IsKinfolk); until it comes the player has
// no kinfolk, so the kinfolk circle stays empty and its wishes are refused before they are sent.
bool HasKinfolk() {
    return false;
}

bool IsKinfolk(uint32_t) {
    return false;
}

}  // namespace Modules::Client::LuckyClubCircles
