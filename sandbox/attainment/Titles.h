/// The titles a role owns, with their expiry, and the one it wears.
#pragma once

#include "commons/player/TitleMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct Titles {
    static constexpr const char* kSection = "titles";
    std::vector<Modules::Network::TitleInfo> owned;
    /// 0 for none.
    uint16_t worn = 0;
    FIELDS(owned, worn)
};

/// Gives a title of the title table for its time from now, or renews it; tells an online player at once.
void GrantTitle(Game& game, Role& role, uint16_t titleId);
/// The title a role wears, once those that have run out are gone.
uint16_t WornTitle(Game& game, Role& role);

}  // namespace Sandbox
