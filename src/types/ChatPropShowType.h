/// The kinds of chat decorations.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ChatPropShowType, int8_t, None = -1, Sticker, Emoji, Bubble, Text);

}  // namespace Common
