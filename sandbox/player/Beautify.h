/// A role's backgrounds and note skins, and the action card that it shows.
#pragma once

#include "commons/player/BeautifyInfo.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

/// 0 for none.
uint32_t BeautifyInUse(Role& role, Common::EBeautifyType type);
/// Gives a background or a note skin as a reward. Action cards are bag items.
void UnlockBeautify(Game& game, Role& role, Common::EBeautifyType type, uint32_t id);

}  // namespace Sandbox
