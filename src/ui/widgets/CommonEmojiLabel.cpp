/*
 * Writes a text with one icon set into it, and strips emoji from texts; both ways to show end in
 * ShowWithInlineIcon.
 */
#include "ui/widgets/CommonEmojiLabel.h"

#include "core/utility/Text.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/InlineIcon.h"

namespace Common {
namespace {

constexpr std::string_view kGap = "\u3000\u3000 ";
constexpr char32_t kLastBasicCharacter = 0xFFFF;

}  // namespace

REFLECT(CommonEmojiLabel);

void CommonEmojiLabel::Show(std::string_view text, const std::string& spriteName) {
    // A label bound beforehand is kept; the node is searched only when there is none.
    if (!m_Content) m_Content = GetNode().GetComponent<Label>();
    m_Currency->SetSpriteName(spriteName);
    ShowWithInlineIcon(*m_Content, text, kGap, *m_Currency, offsetPos);
}

void CommonEmojiLabel::Show(std::string_view text, CurrencyType currency) {
    Show(text, Utility::Text::GetCurrencyIconNameByCurrencyType(currency));
}

std::string UIText::DeleteEmoji(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    // The test needs whole code points, hence the decoding: U+1F600 goes, while U+2600, a symbol
    // within the basic plane, stays.
    std::erase_if(characters, [](char32_t character) { return character > kLastBasicCharacter; });
    return Utf8::Encode(characters);
}

}  // namespace Common
