/// A widget that shows text, with markup (engine/text/Markup.h). What players wrote goes through `Literal` first.
/// Its sizes and positions are right as soon as the text is set, also while its node is inactive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Routine.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace Engine {

NAMED_ENUM(TextAlign, int, Left, Center, Right);
NAMED_ENUM(VerticalAlign, int, Top, Middle, Bottom);
NAMED_ENUM(TextEffect, int, None, Outline, Shadow);

/// What gives way when the text is too long: its size, its end, the label's height, or (with no wrapping) the label's
/// width and height.
NAMED_ENUM(TextOverflow, int, Shrink, Ellipsis, GrowHeight, Grow);

/// Where a character is shown, in the label's space. It spans the height of its line.
struct CharacterBox {
    size_t offset = 0;  ///< In bytes from the start of the text, markup included.
    Rect rect;
};

class Label final : public Widget {
    REFLECTED(Label, Widget)

    /// With its markup.
    const std::string& Text() const;
    /// As the player reads it.
    std::string PlainText() const;
    void SetText(std::string_view text);
    /// Shows the localized text of `key`, in whichever language is current, until a text is set.
    void SetTextKey(std::string_view key);
    const std::string& TextKey() const { return m_textKey; }

    /// Null when it uses the default font.
    const std::shared_ptr<Font>& OwnFont() const { return m_font; }
    void SetFont(const std::shared_ptr<Font>& font) { ChangeLayout(m_font, font); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { ChangeLayout(m_fontSize, size); }
    void SetBold(bool bold) { ChangeLayout(m_bold, bold); }
    /// Extra room between characters (x) and between lines (y).
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing) { ChangeLayout(m_spacing, spacing); }
    bool HasMarkup() const { return m_markup; }
    void SetMarkup(bool markup) { ChangeLayout(m_markup, markup); }

    void SetAlign(TextAlign align) { Change(m_align, align); }
    void SetVerticalAlign(VerticalAlign align) { Change(m_verticalAlign, align); }
    TextOverflow Overflow() const { return m_overflow; }
    void SetOverflow(TextOverflow overflow) { ChangeLayout(m_overflow, overflow); }
    /// 0 for any number.
    void SetMaxLines(int lines) { ChangeLayout(m_maxLines, lines); }

    TextEffect Effect() const { return m_effect; }
    const Color& EffectColor() const { return m_effectColor; }
    void SetEffect(TextEffect effect, const Color& color = Color::kBlack);

    // ---- Measuring

    Vec2 Size() const override;
    /// The room that the text itself takes.
    Vec2 PrintedSize() const;
    /// Where its lines lie, in the space of its node: narrower than the label where the text is, aligned as it is.
    Rect PrintedRect() const;
    const TextLayout& Layout() const;
    /// The width of a character at the label's font size, without spacing.
    float Advance(char32_t character) const;
    /// From one baseline to the next, at the label's font size.
    float LinePitch() const { return Format().LinePitch(); }

    /// One for each character that takes room, spaces included.
    std::vector<CharacterBox> CharacterBoxes() const;
    /// The upright line, as a rectangle without width, before the character at that byte offset.
    Rect CaretAt(size_t offset) const;
    /// The byte offset of the gap between characters that is nearest to a point of the label's space.
    size_t OffsetNear(Vec2 point) const;

    /// Readies the label to show any text of up to `length` of these characters, at its present size, without taking
    /// memory or rendering glyphs then: for the numbers that change while a game is played.
    void Prepare(std::u32string_view characters, size_t length);
    /// Draws ahead, up to `most` of them, the glyphs that `Prepare` would draw for these characters at the label's size
    /// as it stands now, so that preparing it later draws none. Answers how many it drew, none once all are ahead.
    size_t PrepareAhead(std::u32string_view characters, size_t most) const;
    /// Draws ahead, up to `most` of them, the glyphs that the label lacks to show `text` in place of its own, as it
    /// stands now: for a text that it is to show a few frames later. Answers how many it drew, none once all are ahead.
    size_t DrawGlyphsAhead(std::string_view text, size_t most) const;
    /// How many glyphs `DrawGlyphsAhead` has still to draw for the text, at most: a character that comes twice is
    /// counted twice, and an outline's glyph brings the plain one with it.
    size_t GlyphsToDrawAhead(std::string_view text) const;

private:
    /// Calls `each` with the font and every glyph that `Prepare` puts on the sheet for the characters.
    template <class Each>
    void ForEachPreparedGlyph(std::u32string_view characters, const Each& each) const;
    size_t GoAhead(std::string_view text, size_t most, bool draws) const;
    void BuildShape(Shape& shape) const override;
    void OnResized() override { m_isLaidOut = false; }

    template <class T>
    void ChangeLayout(T& field, const std::type_identity_t<T>& value) {
        if (field != value) m_isLaidOut = false;
        Change(field, value);
    }

    void LayOut(std::string_view text, TextLayout& layout) const;
    /// The size that the label takes with that layout of a text.
    Vec2 SizeFor(const TextLayout& layout) const;
    /// Calls `print` with the outline or shadow, if any, and then with the text's own ink.
    template <class Print>
    void ForEachInk(float pixelsPerUnit, const Print& print) const;
    static Vec2 LineStart(const TextLayout& layout, const Rect& line);
    const std::shared_ptr<Font>& UsedFont() const;
    /// The outline's or shadow's spread, in pixels.
    float EffectSpread(float pixelsPerUnit) const;
    float PixelSize(const TextLayout& layout, float pixelsPerUnit) const;
    TextFormat Format() const;
    /// The rectangle that a line's characters fill. An empty text has a first line too.
    Rect LineRect(size_t line) const;
    /// The same, for a layout in a box of the label's space.
    Rect LineRectIn(const TextLayout& layout, const Rect& box, size_t line) const;

    mutable std::string m_text;
    std::string m_textKey;
    std::shared_ptr<Font> m_font;
    float m_fontSize = 24;
    bool m_bold = false;
    Vec2 m_spacing{0};
    bool m_markup = true;
    TextAlign m_align = TextAlign::Center;
    VerticalAlign m_verticalAlign = VerticalAlign::Middle;
    TextOverflow m_overflow = TextOverflow::Shrink;
    int m_maxLines = 0;
    TextEffect m_effect = TextEffect::None;
    Color m_effectColor = Color::kBlack;
    float m_effectSize = 1.5f;  ///< The outline's width, or how far the shadow falls down and to the right.
    FIELDS(m_text, m_textKey, m_fontSize, m_bold, m_spacing, m_markup, m_align, m_verticalAlign, m_overflow, m_maxLines,
           m_effect, m_effectColor, m_effectSize)

    /// What a preparing asks of the sheet, with the sheet's generation: while it is the same as when all of its glyphs
    /// were last seen on the sheet, preparing again looks none of them up.
    struct PreparedGlyphs {
        unsigned generation = 0;
        size_t characters = 0;
        const Font* font = nullptr;
        float pixelSize = 0;
        float spread = 0;
        bool bold = false;
        bool operator==(const PreparedGlyphs&) const = default;
    };
    PreparedGlyphs PreparedFor(std::u32string_view characters) const;
    /// Whether its glyphs were on the sheet, which has not overflowed since.
    void NotePrepared(const PreparedGlyphs& prepared) const;

    mutable std::optional<unsigned> m_localizedAt;  // the version of the table that `m_text` came from
    mutable std::optional<PreparedGlyphs> m_prepared;
    /// Laid out again into the same memory when the text changes.
    mutable TextLayout m_layout;
    mutable bool m_isLaidOut = false;
};

/// Prepares every label under `root`, shown or not.
void PrepareLabels(const Node& root, std::u32string_view characters, size_t length);
/// Draws ahead, up to `most` in all, the glyphs that `PrepareLabels` would draw under `root`. Answers how many it drew.
size_t PrepareLabelsAhead(const Node& root, std::u32string_view characters, size_t most);
/// Draws those glyphs ahead `perFrame` at a time, once a frame from the next one on, until all are on the sheet: for a
/// window that is made long before it shows and prepares its labels as it does. It gives up if the sheet is cleared
/// meanwhile, which took what was drawn; preparing the labels then draws the rest, as it would have without it.
Routine DrawPreparedGlyphsAhead(Handle<Node> root, std::u32string characters, size_t perFrame);

}  // namespace Engine
