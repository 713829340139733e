/*
 * Forwards both kinfolk questions to the family client system on each call, so no membership copy
 * is kept here.
 */
#include "features/luckyclub/LuckyClubCircles.h"

#include "core/module/ClientSystemManager.h"
#include "features/family/ClientFamily.h"

namespace Modules::Client::LuckyClubCircles {

bool HasKinfolk() {
    return Clients().CFamily().IsHasKinfolk();
}

bool IsKinfolk(uint32_t roleId) {
    return Clients().CFamily().IsKinfolk(roleId);
}

}  // namespace Modules::Client::LuckyClubCircles
