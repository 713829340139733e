/// The chat's channels: the byte that the server's chat messages carry, the tabs of the chat window, and the horn
/// kinds.
#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"

namespace Modules::Client {

/// The channel byte of the server's chat messages. 6 and 7 are not used.
NAMED_ENUM(EChatChannel, uint8_t, None = 0, Private = 1, Current = 2, Horn = 3, System = 4, Admin = 5, DanceGroup = 8,
           Max = 9);

/// The tab that a line belongs to, and the key of the client's line lists. Its names are part of the messaging
/// service's channel ids, so they never change.
NAMED_ENUM(EChatShowTag, int32_t, Total = 0, World = 1, Current = 2, Horn = 3, Guild = 4, System = 5, Private = 6,
           Audience = 7, Max = 8);

/// A line with any flag but `None` is a horn line.
NAMED_ENUM(EChatFlag, int32_t, None = 0, Horn = 1, BigHorn = 2, DanceRecruit = 3);

/// The tabs that have line lists, `Total` to `Audience`.
inline constexpr int kChatTabCount = 8;

}  // namespace Modules::Client
