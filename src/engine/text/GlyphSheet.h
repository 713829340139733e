/// The one texture that holds the glyphs in use, each rendered at the size in pixels at which it is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Font.h"

namespace Engine {

class Texture;

/// Which picture of which character. Lengths are in pixels.
struct GlyphRequest {
    char32_t code = 0;
    bool bold = false;
    float size = 0;
    float shift = 0;   ///< The fraction of a pixel by which the pen stands right of a pixel's edge.
    float spread = 0;  ///< How far the shape is grown in all directions, to make an outline.

    auto operator<=>(const GlyphRequest&) const = default;
};

struct SheetGlyph {
    Rect box;  ///< In pixels from the pen. Empty for a character without a shape.
    Rect uv;
    bool colored = false;
};

/// Reached as `Service<GlyphSheet>()`. Glyphs are added until the sheet overflows; then its user clears it and asks
/// again for those that it still shows.
class GlyphSheet {
public:
    GlyphSheet();
    ~GlyphSheet();
    GlyphSheet(const GlyphSheet&) = delete;
    GlyphSheet& operator=(const GlyphSheet&) = delete;

    /// Renders the glyph on first use. One that finds no room comes back empty.
    const SheetGlyph& Find(const std::shared_ptr<Font>& font, const GlyphRequest& request);
    /// Whether the glyph is on the sheet, so that `Find` would not render it.
    bool Has(const std::shared_ptr<Font>& font, const GlyphRequest& request);
    /// A spot of plain white.
    Rect SolidUv() const { return m_solidUv; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

    bool HasOverflowed() const { return m_overflowed; }
    void Clear();
    /// Clears the sheet and doubles its sides, unless it is as large as devices allow.
    void Enlarge();
    /// How many pictures of characters it holds.
    size_t GlyphCount() const { return m_entries.size(); }
    /// How many times a glyph has been looked for, drawn or not.
    uint64_t Lookups() const { return m_lookups; }
    /// Changes whenever the glyphs found earlier become invalid.
    unsigned Generation() const { return m_generation; }

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int bottom = 0;
        int height = 0;
        int used = 0;
    };

    /// A glyph of the font at that place in `m_fonts`.
    struct Entry {
        uint32_t font = 0;
        GlyphRequest request;
        SheetGlyph glyph;
    };

    class Redraw;

    void Reset(int side);
    /// The glyph's picture as the sheet holds it, with its margin; null for a character without a shape.
    const GlyphImage* Picture(Font& font, const GlyphRequest& request);
    /// The whole sheet drawn anew, for a device that has none of it.
    Image Redrawn();
    uint32_t FontNumber(const std::shared_ptr<Font>& font);
    /// The glyph's slot in `m_slots`, which holds `kNoEntry` while the glyph is not on the sheet.
    uint32_t& SlotOf(uint32_t font, const GlyphRequest& request);
    void Draw(Font& font, const GlyphRequest& request, SheetGlyph& glyph);
    /// After an outline's glyph has been drawn, adds the glyph without the outline from the same rendering, unless the
    /// sheet has it.
    void AddPlainTwin(uint32_t font, const GlyphRequest& request);
    /// Stores `m_padded` on the sheet as `glyph`.
    void Place(SheetGlyph& glyph);
    Shelf* FindShelf(int width, int height);
    std::optional<Rect> Store(const Image& image);

    /// Its pixels are on the device alone once it has them; the glyphs added after that go there a rectangle at a time.
    std::shared_ptr<Texture> m_texture;
    std::shared_ptr<Redraw> m_redraw;
    /// The fonts of the glyphs on the sheet, which live at least as long as their glyphs do. Labels use a few.
    std::vector<std::shared_ptr<Font>> m_fonts;
    /// The glyphs in the order they were added. Its room is reserved for as many as the sheet can hold, so that adding
    /// one takes no memory and leaves those found before where they are.
    std::vector<Entry> m_entries;
    /// Places in `m_entries` by the hash of their glyph, with linear probing. It is never more than half full.
    std::vector<uint32_t> m_slots;
    /// The pictures of the glyph being added, kept so that adding one takes memory only when it is larger than all
    /// before, up to the size of text's glyphs.
    GlyphImage m_rendered;
    GlyphImage m_spread;
    GlyphImage m_padded;
    std::vector<Shelf> m_shelves;
    Rect m_solidUv;
    glm::ivec2 m_solidCorner{0};
    bool m_overflowed = false;
    unsigned m_generation = 0;
    uint64_t m_lookups = 0;
};

}  // namespace Engine
