/// A private chat with another player, opened from a player's page or the friends list. The chat says once, as the
/// program starts, how its window opens, so the pages that offer it name no feature:
///
///     Whisper::Open(player.BaseInfo());
#pragma once

#include "types/PlayerBaseInfo.h"

namespace Modules::Whisper {

/// The chat window opens above the windows that offer it. Nothing opens until the chat has said how.
void Open(const Common::PlayerBaseInfo& partner);
void OpensBy(void (*open)(const Common::PlayerBaseInfo& partner));

}  // namespace Modules::Whisper
