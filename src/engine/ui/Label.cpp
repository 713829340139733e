/*
 * Lays text out on demand and turns it into rectangles on the screen's pixel grid that show glyphs
 * from the shared `GlyphSheet`. Setters that affect the layout clear `m_isLaidOut`; `Layout` then
 * works it out once, and measuring, the caret and `BuildShape` read that same result. `BuildShape`
 * prints each ink through `GlyphPrinter`, which asks the sheet for a glyph by size, spread and
 * shift within a pixel. The preparing methods send the same kind of requests earlier, so they must
 * compute those values exactly as printing does.
 */
#include "engine/ui/Label.h"

#include <limits>

#include "engine/base/Service.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphSheet.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Shape.h"
#include "engine/ui/UiRoot.h"

namespace Engine {
namespace {

// Latin letters look unevenly spaced on whole pixels, so they are rendered for several places within one.
constexpr char32_t kEndOfLatin = 0x250;
constexpr float kLatinPlacesPerPixel = 3;
// Sizes that differ by less than this many pixels share their glyphs.
constexpr float kSizeStep = 0.25f;

// An "A" gets three places, at 0, 1/3 and 2/3 of a pixel; a Chinese character gets one, on the
// whole pixel.
float PlacesPerPixel(char32_t code) {
    return code < kEndOfLatin ? kLatinPlacesPerPixel : 1;
}

// With a step of 0.25, 18.1 becomes 18 and 18.2 becomes 18.25.
float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// The share of the free room that lies before the text: 0, a half or all.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    // Relies on the order of the enumerators: the first must be 0, the middle one 1 and the last
    // 2.
    return static_cast<float>(alignment) / 2;
}

// Reads 0xRRGGBB: 0xFF8000 gives 255, 128 and 0.
Color32 FromRgb(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

/// One layer of a text: the text itself, or the outline or shadow under it. Lengths are in pixels.
struct Ink {
    Color32 color;
    // Makes `ColorOf` use this ink's colour for each glyph, so colours from the markup do not show
    // in an outline or shadow.
    bool isEffect = false;
    float spread = 0;
    Vec2 offset{0};
};

/// Puts the glyphs of lines on the pixel grid of the screen.
struct GlyphPrinter {
    /// The picture that a character needs at that place, and the pixel that its pen stands on.
    GlyphRequest RequestAt(const PlacedChar& character, Vec2 start, const Ink& ink, Vec2& pixel) const {
        const Vec2 pen = (start + Vec2(character.x, 0)) * pixelsPerUnit;
        const float places = PlacesPerPixel(character.code);
        // A Latin pen at x = 10.4 rounds to place 31, which is pixel 10 with a shift of 1/3; at
        // 10.9 it rounds to place 33, which is pixel 11 with no shift. `floor` keeps the shift
        // from going negative left of the origin: -0.4 gives place -1, pixel -1 and a shift of
        // 2/3.
        const float place = std::round(pen.x * places);
        pixel = Vec2(std::floor(place / places), std::round(pen.y));
        const float shift = (place - pixel.x * places) / places;
        return {character.code, character.bold, pixelSize, shift, ink.spread};
    }

    void Print(const TextLine& line, Vec2 start, const Ink& ink) const {
        for (const PlacedChar& character : line.characters) {
            Vec2 pixel;
            const SheetGlyph& glyph = sheet.Find(font, RequestAt(character, start, ink, pixel));
            // A glyph without a picture needs no rectangle; its advance is already in the x of the
            // characters after it.
            if (IsEmpty(glyph.box)) continue;
            // Adds up in pixels and goes back to units last, so the corner keeps to the grid that
            // `RequestAt` rounded to.
            const Vec2 corner = pixel + ink.offset + glyph.box.Min();
            const Rect box = Rect::FromCorners(corner / pixelsPerUnit, (corner + glyph.box.Size()) / pixelsPerUnit);
            shape->AddFromGlyphSheet({box, glyph.uv}, ColorOf(character, glyph, ink));
        }
    }

    static Color32 ColorOf(const PlacedChar& character, const SheetGlyph& glyph, const Ink& ink) {
        if (ink.isEffect) return ink.color;
        // A glyph with colours of its own takes neither the markup's colour nor the label's.
        if (glyph.colored) return {};
        return character.rgb ? FromRgb(*character.rgb) : ink.color;
    }

    /// Draws those glyphs of the line that the sheet lacks, until `budget` has run out; or only counts them against it.
    void DrawAhead(const TextLine& line, Vec2 start, const Ink& ink, size_t& budget, bool draws) const {
        for (const PlacedChar& character : line.characters) {
            // The budget is the caller's own variable, so one limit holds across all lines and
            // inks of a text.
            if (budget == 0) return;
            Vec2 pixel;
            const GlyphRequest request = RequestAt(character, start, ink, pixel);
            if (sheet.Has(font, request)) continue;
            if (draws) sheet.Find(font, request);
            --budget;
        }
    }

    // May be null where `DrawAhead` alone is called, as in `GoAhead`; `Print` needs it.
    Shape* shape;
    GlyphSheet& sheet;
    const std::shared_ptr<Font>& font;
    float pixelsPerUnit;
    float pixelSize;
};

}  // namespace

REFLECT(Label);

const std::string& Label::Text() const {
    if (m_textKey.empty()) return m_text;
    Localization& localization = Service<Localization>();
    // Stores the current version and compares the one before it. After `SetTextKey` there is none,
    // which differs from any version, so the text is fetched at the next call.
    if (std::exchange(m_localizedAt, localization.Version()) != localization.Version()) {
        m_text = localization.Get(m_textKey);
        m_isLaidOut = false;
    }
    return m_text;
}

std::string Label::PlainText() const {
    std::string plain;
    for (const StyledChar& character : ReadStyledText(Text(), m_markup)) Utf8::Append(plain, character.code);
    return plain;
}

void Label::SetText(std::string_view text) {
    // The text is copied before the key is cleared, so a view of the label's own key may be passed
    // in.
    ChangeLayout(m_text, std::string(text));
    m_textKey.clear();
}

void Label::SetTextKey(std::string_view key) {
    if (key.empty()) return SetText({});
    Change(m_textKey, std::string(key));
    // The layout is not marked as outdated here; `Text` does that when it fetches the new text.
    m_localizedAt.reset();
}

// Leaves the layout valid, since no effect enters into `Format`.
void Label::SetEffect(TextEffect effect, const Color& color) {
    Change(m_effect, effect);
    Change(m_effectColor, color);
}

Vec2 Label::Size() const {
    return SizeFor(Layout());
}

Vec2 Label::SizeFor(const TextLayout& layout) const {
    const Vec2 given = Widget::Size();
    if (m_overflow != TextOverflow::Grow && m_overflow != TextOverflow::GrowHeight) return given;
    // Rounds up to whole units and keeps an empty text one line high. A layout of 80.3 by 28.8
    // gives 81 by 29 under `Grow`, and the given width by 29 under `GrowHeight`.
    const Vec2 grown = glm::ceil(glm::max(Vec2(layout.width, layout.height), Vec2(0, Format().LineHeight())));
    return {m_overflow == TextOverflow::Grow ? grown.x : given.x, grown.y};
}

Vec2 Label::PrintedSize() const {
    const TextLayout& layout = Layout();
    return {layout.width, layout.height};
}

const TextLayout& Label::Layout() const {
    // Must come before the check, because `Text` clears `m_isLaidOut` when the language has
    // changed.
    const std::string& text = Text();
    if (m_isLaidOut) return m_layout;
    LayOut(text, m_layout);
    m_isLaidOut = true;
    return m_layout;
}

void Label::LayOut(std::string_view text, TextLayout& layout) const {
    // Leaves no lines but keeps the format, from which `LineRectIn` still takes a line height for
    // the caret.
    if (text.empty()) {
        layout = TextLayout{Format()};
        return;
    }
    // Laying out never nests, so one list of characters serves all labels.
    static thread_local std::vector<StyledChar> characters;
    ReadStyledText(text, m_markup, characters);
    if (m_overflow == TextOverflow::Shrink) {
        LayOutTextToFit(*UsedFont(), characters, Format(), layout);
    } else {
        LayOutText(*UsedFont(), characters, Format(), layout);
    }
}

float Label::Advance(char32_t character) const {
    // The font's advance is for a size of 1: 0.5 at a font size of 24 gives 12.
    return UsedFont()->Advance(character, m_bold) * m_fontSize;
}

std::vector<CharacterBox> Label::CharacterBoxes() const {
    std::vector<CharacterBox> boxes;
    const std::vector<TextLine>& lines = Layout().lines;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Rect line = LineRect(index);
        for (const PlacedChar& character : lines[index].characters) {
            boxes.push_back({character.offset, {line.x + character.x, line.y, character.advance, line.height}});
        }
    }
    return boxes;
}

// Picks the last line that starts at or before the offset, then the first character at or after
// it. With characters at 0, 1 and 5, offset 3 lies in markup and gives the left edge of the one at
// 5. Past the last character the caret stands at the line's end. The search needs the characters
// in order of offset.
Rect Label::CaretAt(size_t offset) const {
    const std::vector<TextLine>& lines = Layout().lines;
    size_t index = 0;
    while (index + 1 < lines.size() && lines[index + 1].offset <= offset) ++index;
    const Rect line = LineRect(index);

    float x = line.width;
    if (!lines.empty()) {
        const std::vector<PlacedChar>& characters = lines[index].characters;
        const auto next = std::ranges::lower_bound(characters, offset, {}, &PlacedChar::offset);
        if (next != characters.end()) x = next->x;
    }
    return {line.x + x, line.y, 0, line.height};
}

// y grows upwards, so a point below a line's lower edge moves on to the next line, and one below
// the text stays on the last.
size_t Label::OffsetNear(Vec2 point) const {
    const std::vector<TextLine>& lines = Layout().lines;
    if (lines.empty()) return 0;
    size_t index = 0;
    while (index + 1 < lines.size() && point.y < LineRect(index).y) ++index;

    const float x = point.x - LineRect(index).x;
    const TextLine& line = lines[index];
    for (const PlacedChar& character : line.characters) {
        // The middle of a character decides: for one at x = 10 with an advance of 8, a point at 13
        // falls before it and one at 15 goes on to the next.
        if (x < character.x + character.advance / 2) return character.offset;
    }
    if (line.characters.empty()) return line.offset;
    size_t end = line.characters.back().offset;
    // Steps over the whole last character, which may be several bytes long. `m_text` is current,
    // since `Layout` went through `Text`.
    Utf8::Next(m_text, end);
    return end;
}

template <class Each>
void Label::ForEachPreparedGlyph(std::u32string_view characters, const Each& each) const {
    const TextLayout& layout = Layout();
    const float pixelsPerUnit = UiRoot::PixelsPerUnit();
    const float pixelSize = PixelSize(layout, pixelsPerUnit);
    const float spread = EffectSpread(pixelsPerUnit);
    const std::shared_ptr<Font>& font = UsedFont();
    for (const char32_t code : characters) {
        font->Advance(code, m_bold);
        const float places = PlacesPerPixel(code);
        // Where a character will stand is unknown, so each shift that `RequestAt` can produce is
        // covered. With an outline that makes six glyphs for a Latin letter and two for others; a
        // shadow reuses the plain ones.
        for (float place = 0; place < places; ++place) {
            each(font, GlyphRequest{code, m_bold, pixelSize, place / places, 0});
            if (spread > 0) each(font, GlyphRequest{code, m_bold, pixelSize, place / places, spread});
        }
    }
}

// Holds what decides which glyphs are needed, so a change of scale, font, size or outline makes an
// earlier preparing count no longer. The characters enter as a hash, which spares keeping a copy.
Label::PreparedGlyphs Label::PreparedFor(std::u32string_view characters) const {
    const float pixelsPerUnit = UiRoot::PixelsPerUnit();
    return {Service<GlyphSheet>().Generation(),
            std::hash<std::u32string_view>()(characters),
            UsedFont().get(),
            PixelSize(Layout(), pixelsPerUnit),
            EffectSpread(pixelsPerUnit),
            m_bold};
}

// A sheet that overflowed may lack some of them; the fonts of its glyphs live as long as its generation.
void Label::NotePrepared(const PreparedGlyphs& prepared) const {
    if (Service<GlyphSheet>().HasOverflowed()) return m_prepared.reset();
    m_prepared = prepared;
}

// A window that shows prepares its labels each time, and thousands of lookups on the sheet would find what was found
// before.
void Label::Prepare(std::u32string_view characters, size_t length) {
    GlyphSheet& sheet = Service<GlyphSheet>();
    const PreparedGlyphs prepared = PreparedFor(characters);
    if (m_prepared != prepared) {
        ForEachPreparedGlyph(characters, [&](const std::shared_ptr<Font>& font, const GlyphRequest& request) {
            sheet.Find(font, request);
        });
        NotePrepared(prepared);
    }
    // `PreparedFor` has brought the layout up to date by now. An empty text has no line to reserve
    // in.
    if (!m_layout.lines.empty()) m_layout.lines.front().characters.reserve(length);
    // An effect prints each glyph a second time: 6 characters with an outline need room for 12.
    ReserveShape(length * (m_effect == TextEffect::None ? 1 : 2));
}

size_t Label::PrepareAhead(std::u32string_view characters, size_t most) const {
    // `PrepareLabelsAhead` passes 0 once its budget is used up, and this spares the remaining
    // labels the work.
    if (most == 0) return 0;
    GlyphSheet& sheet = Service<GlyphSheet>();
    const PreparedGlyphs prepared = PreparedFor(characters);
    if (m_prepared == prepared) return 0;
    size_t budget = most;
    bool isComplete = true;
    ForEachPreparedGlyph(characters, [&](const std::shared_ptr<Font>& font, const GlyphRequest& request) {
        // Set when glyphs are left unchecked, not when the budget is just used up. With 12 glyphs
        // lacking and `most` at 10, the first call draws 10, and the second draws 2 and notes the
        // set as prepared.
        if (budget == 0) {
            isComplete = false;
            return;
        }
        if (sheet.Has(font, request)) return;
        sheet.Find(font, request);
        --budget;
    });
    if (isComplete) NotePrepared(prepared);
    return most - budget;
}

float Label::EffectSpread(float pixelsPerUnit) const {
    // At least one pixel, so an outline stays visible at small scales: 1.5 units at 0.5 pixels per
    // unit would be 0.75 and become 1. A shadow has no spread; it is the plain glyph, moved.
    return m_effect == TextEffect::Outline ? RoundTo(std::max(1.0f, m_effectSize * pixelsPerUnit), kSizeStep) : 0;
}

float Label::PixelSize(const TextLayout& layout, float pixelsPerUnit) const {
    // Takes the size from the layout and not from `m_fontSize`, as `Shrink` may have settled on a
    // smaller one. 24 units at 1.51 pixels per unit are 36.24 pixels, rounded to 36.25.
    return RoundTo(layout.format.fontSize * pixelsPerUnit, kSizeStep);
}

void Label::BuildShape(Shape& shape) const {
    const TextLayout& layout = Layout();
    if (layout.lines.empty()) return;
    shape.snapsToPixels = true;
    const float pixelsPerUnit = UiRoot::PixelsPerUnit();
    const GlyphPrinter printer{&shape, Service<GlyphSheet>(), UsedFont(), pixelsPerUnit,
                               PixelSize(layout, pixelsPerUnit)};
    // Prints one ink for all lines before the next, so no outline or shadow covers the letters of
    // a neighbouring line.
    ForEachInk(pixelsPerUnit, [&](const Ink& ink) {
        for (size_t index = 0; index < layout.lines.size(); ++index) {
            printer.Print(layout.lines[index], LineStart(layout, LineRect(index)), ink);
        }
    });
}

size_t Label::DrawGlyphsAhead(std::string_view text, size_t most) const {
    return GoAhead(text, most, true);
}

size_t Label::GlyphsToDrawAhead(std::string_view text) const {
    return GoAhead(text, std::numeric_limits<size_t>::max(), false);
}

size_t Label::GoAhead(std::string_view text, size_t most, bool draws) const {
    // Kept apart from `m_layout`, because the label goes on showing its own text meanwhile.
    static thread_local TextLayout layout;
    LayOut(text, layout);
    const float pixelsPerUnit = UiRoot::PixelsPerUnit();
    const GlyphPrinter printer{nullptr, Service<GlyphSheet>(), UsedFont(), pixelsPerUnit,
                               PixelSize(layout, pixelsPerUnit)};
    const Vec2 size = SizeFor(layout);
    // The box that the label would have with this text: with a pivot of 0.5, a size of 100 by 30
    // starts at (-50, -15). It has to match, since the start of a line decides the shifts of its
    // glyphs.
    const Rect box{-Pivot().x * size.x, -Pivot().y * size.y, size.x, size.y};
    size_t budget = most;
    ForEachInk(pixelsPerUnit, [&](const Ink& ink) {
        for (size_t index = 0; index < layout.lines.size(); ++index) {
            printer.DrawAhead(layout.lines[index], LineStart(layout, LineRectIn(layout, box, index)), ink, budget,
                              draws);
        }
    });
    return most - budget;
}

// Prints the effect first, so that the text lies on top. A shadow's offset is cut to whole pixels,
// so it needs no other shifts than the text: 1.5 units at 2.5 pixels per unit are 3.75, which
// gives 3 to the right and 3 down.
template <class Print>
void Label::ForEachInk(float pixelsPerUnit, const Print& print) const {
    const float effectPixels = std::max(1.0f, m_effectSize * pixelsPerUnit);
    Ink effect{.color = Color32::From(m_effectColor), .isEffect = true, .spread = EffectSpread(pixelsPerUnit)};
    if (m_effect == TextEffect::Shadow) effect.offset = std::floor(effectPixels) * Vec2(1, -1);
    if (m_effect != TextEffect::None) print(effect);
    print(Ink{Color32::From(GetColor().WithAlpha(1))});
}

Vec2 Label::LineStart(const TextLayout& layout, const Rect& line) {
    // The baseline lies one ascent below the line's top: with the top at 15 and an ascent of 20,
    // it is at -5.
    return {line.x, line.Max().y - layout.format.Ascent()};
}

const std::shared_ptr<Font>& Label::UsedFont() const {
    return m_font ? m_font : DefaultFont();
}

TextFormat Label::Format() const {
    TextFormat format{.fontSize = m_fontSize,
                      .bold = m_bold,
                      .letterSpacing = m_spacing.x,
                      .lineSpacing = m_spacing.y,
                      .maxLines = m_maxLines};
    if (m_overflow == TextOverflow::Grow) return format;
    // Asks `Widget::Size`, because `Label::Size` needs the very layout that this format is for. A
    // direction in which the label grows gets no limit here.
    format.width = Widget::Size().x;
    if (m_overflow != TextOverflow::GrowHeight) format.height = Widget::Size().y;
    return format;
}

Rect Label::PrintedRect() const {
    const size_t lines = Layout().lines.size();
    // An empty text gives a point at the label's centre, whatever its alignment.
    if (lines == 0) return {LocalRect().Center().x, LocalRect().Center().y, 0, 0};
    const Rect first = LineRect(0);
    Vec2 low = first.Min(), high = first.Max();
    // Lines differ in width, and their alignment may shift each of them, so all are joined into
    // one rectangle.
    for (size_t line = 1; line < lines; ++line) {
        low = glm::min(low, LineRect(line).Min());
        high = glm::max(high, LineRect(line).Max());
    }
    return Rect::FromCorners(low, high);
}

Rect Label::LineRect(size_t line) const {
    return LineRectIn(Layout(), LocalRect(), line);
}

Rect Label::LineRectIn(const TextLayout& layout, const Rect& box, size_t line) const {
    const float width = layout.lines.empty() ? 0 : layout.lines[line].width;
    const float height = layout.format.LineHeight();
    // A box from -50 to 50 with two lines of 30, a pitch of 30 and middle alignment has 40 free,
    // so the lines' tops are at 30 and 0. An empty text counts as one line. Text taller than the
    // box makes the free height negative, and in the middle it then sticks out equally above and
    // below.
    const float freeHeight = box.height - std::max(layout.height, height);
    const float top = box.Max().y - freeHeight * ShareBefore(m_verticalAlign) - line * layout.format.LinePitch();
    return {box.x + (box.width - width) * ShareBefore(m_align), top - height, width, height};
}

void PrepareLabels(const Node& root, std::u32string_view characters, size_t length) {
    root.ForEachComponentInTree<Label>(Node::Inactive::Include,
                                       [&](Label& label) { label.Prepare(characters, length); });
}

size_t PrepareLabelsAhead(const Node& root, std::u32string_view characters, size_t most) {
    size_t drawn = 0;
    root.ForEachComponentInTree<Label>(
        Node::Inactive::Include, [&](const Label& label) { drawn += label.PrepareAhead(characters, most - drawn); });
    return drawn;
}

// Takes the characters by value, since they must outlast the caller while the routine waits. With
// 50 glyphs lacking and 20 a frame it draws 20, 20 and 10, and ends in the fourth frame, which
// draws none.
Routine DrawPreparedGlyphsAhead(Handle<Node> root, std::u32string characters, size_t perFrame) {
    const unsigned generation = Service<GlyphSheet>().Generation();
    do {
        co_await NextFrame();
        // Both may have changed during the wait, so they are checked after it and before `root` is
        // used.
        if (!root || Service<GlyphSheet>().Generation() != generation) co_return;
    } while (PrepareLabelsAhead(*root, characters, perFrame) > 0);
}

}  // namespace Engine
