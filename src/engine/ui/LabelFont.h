/// A font that a template carries, so that the labels given it share one typeface and one set of glyphs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

class Font;

class LabelFont final : public Component {
    REFLECTED(LabelFont, Component)

    /// Null when the template named none.
    const std::shared_ptr<Font>& DynamicFont() const { return m_dynamicFont; }

    /// Draws the characters of `text` into the glyph sheet at `pixelSize`, ahead of any label that shows them.
    void Prerender(std::string_view text, float pixelSize) const;

private:
    std::shared_ptr<Font> m_dynamicFont;
    FIELDS(m_dynamicFont)
};

}  // namespace Engine
