/// Couples: the partners, the anniversary and the love declaration, and the cool-down after a break-up.
#pragma once

#include "features/family/CoupleMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// Both partners hold the same record.
struct Couple {
    static constexpr const char* kSection = "couple";
    Common::FamilyCPData data;
    /// Server seconds until which no new couple can be formed.
    uint32_t coolDownEnd = 0;
    FIELDS(data, coolDownEnd)

    /// 0 without a couple.
    uint32_t PartnerOf(uint32_t roleId) const;
};

/// Makes two single roles a couple from now, and tells them if they are online.
void MakeCouple(Game& game, Role& first, Role& second);

}  // namespace Sandbox
