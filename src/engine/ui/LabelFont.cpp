/*
 * Fills the glyph sheet ahead of use by looking up a text's characters one by one and dropping the
 * results.
 */
#include "engine/ui/LabelFont.h"

#include "engine/base/Service.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Class.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphSheet.h"

namespace Engine {

REFLECT(LabelFont);

void LabelFont::Prerender(std::string_view text, float pixelSize) const {
    if (!m_dynamicFont) return;
    // `Utf8::Next` moves `offset` forward, so the loop header has no step.
    for (size_t offset = 0; offset < text.size();) {
        const char32_t code = Utf8::Next(text, offset);
        Service<GlyphSheet>().Find(m_dynamicFont, {.code = code, .size = pixelSize});
    }
}

}  // namespace Engine
