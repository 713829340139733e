/// A label with one icon in its text, where the text has the mark "####".
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {

enum class CurrencyType : uint8_t;

class CommonEmojiLabel : public Component {
    REFLECTED(CommonEmojiLabel, Component)

    void Show(std::string_view text, const std::string& spriteName);
    void Show(std::string_view text, CurrencyType currency);

    Bound<Sprite> m_Currency;
    Handle<Label> m_Content;  ///< By default the one on this node.
    Vec2 offsetPos{20, 4};    ///< From the right edge of the character before the gap.
    FIELDS(m_Currency, m_Content, offsetPos)
};

namespace UIText {

/// Removes the characters beyond the Basic Multilingual Plane, where the emoji lie.
std::string DeleteEmoji(std::string_view text);

}  // namespace UIText

}  // namespace Common
