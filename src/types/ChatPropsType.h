/// The kinds of things with which players decorate their chat.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(EChatPropsType, int32_t, EChatPropsType_None, EChatPropsType_Emoji, EChatPropsType_Bubble,
           EChatPropsType_Color, EChatPropsType_Max);

}  // namespace Common

namespace Common::Utility::LocalizationText {

// Display names, in the current language. A value without a name gives the empty text.
std::string GetChatPropsText(EChatPropsType type);

}  // namespace Common::Utility::LocalizationText
