/*
 * Names the three chat decorations for display. `EChatPropsType_None` and `EChatPropsType_Max`
 * have no row, so both give the empty text.
 */
#include "types/ChatPropsType.h"

#include "types/DisplayName.h"

namespace Common::Utility::LocalizationText {

std::string GetChatPropsText(EChatPropsType type) {
    using enum EChatPropsType;
    return DisplayName(type, {{EChatPropsType_Emoji, "聊天表情"},
                              {EChatPropsType_Bubble, "聊天气泡"},
                              {EChatPropsType_Color, "聊天文字颜色"}});
}

}  // namespace Common::Utility::LocalizationText
