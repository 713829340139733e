#include "engine/text/GlyphSheet.h"

#include <algorithm>
#include <bit>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 4;
constexpr int kSolidSide = 4;
constexpr Color32 kClearWhite{.a = 0};
// Even the glyphs of small text take more pixels than this with their margins, so a sheet runs out of pixels before
// it runs out of room in its table.
constexpr size_t kPixelsPerGlyph = 64;
constexpr uint32_t kNoEntry = UINT32_MAX;
/// The pictures of the glyph being added keep their memory for the next one up to this many pixels, which holds any
/// glyph of text as windows show it. A larger one, such as a character drawn at a thousand pixels to read its
/// outlines in ahead, lets its memory go once it is on the sheet.
constexpr size_t kKeptScratchPixels = 256 * 256;
constexpr uint64_t kHashFactor = 0x9E3779B97F4A7C15;

const SheetGlyph kNoGlyph;

/// Adds a clear margin. It is white so that filtering does not darken the edges of a glyph.
void Pad(const GlyphImage& glyph, int margin, GlyphImage& padded) {
    padded.image.Resize(glyph.image.Width() + 2 * margin, glyph.image.Height() + 2 * margin, kClearWhite);
    padded.image.Paste(margin, margin, glyph.image);
    padded.left = glyph.left - margin;
    padded.bottom = glyph.bottom - margin;
    padded.colored = glyph.colored;
}

/// Raises the coverage of `target` to `weight` times that of `source` with its corner at (left, bottom).
void Stamp(Image& target, const Image& source, int left, int bottom, float weight) {
    const std::span<const Color32> from = source.Pixels();
    const std::span<Color32> to = target.Pixels();
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            uint8_t& alpha = to[(bottom + y) * target.Width() + left + x].a;
            alpha = std::max(alpha, static_cast<uint8_t>(from[y * source.Width() + x].a * weight));
        }
    }
}

/// The shape swept round a disc with a soft rim.
void Spread(const GlyphImage& glyph, float radius, GlyphImage& spread) {
    const int reach = static_cast<int>(std::ceil(radius));
    spread.image.Resize(glyph.image.Width() + 2 * reach, glyph.image.Height() + 2 * reach, kClearWhite);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float weight = Clamp01(radius + 1 - glm::length(Vec2(x, y)));
            if (weight > 0) Stamp(spread.image, glyph.image, reach + x, reach + y, weight);
        }
    }
    spread.left = glyph.left - reach;
    spread.bottom = glyph.bottom - reach;
    spread.colored = false;
}

uint64_t BitsOf(float value) {
    return std::bit_cast<uint32_t>(value);
}

/// Each part is mixed in so that the low bits, which choose the slot, depend on all of them.
size_t HashOf(uint32_t font, const GlyphRequest& request) {
    // A code takes 21 bits.
    const uint64_t character = request.code | uint64_t{request.bold} << 21 | uint64_t{font} << 22;
    uint64_t hash = 0;
    for (const uint64_t part :
         {character, BitsOf(request.size) | BitsOf(request.shift) << 32, BitsOf(request.spread)}) {
        hash = (hash ^ part) * kHashFactor;
        hash ^= hash >> 32;
    }
    return hash;
}

}  // namespace

/// Draws the sheet again from its glyphs, so that nobody keeps a copy of its pixels beside the device's. The sheet may
/// go before its texture does, which then comes back empty.
class GlyphSheet::Redraw final : public PixelSource {
public:
    explicit Redraw(GlyphSheet& sheet) : sheet(&sheet) {}

    Image Read() const override { return sheet ? sheet->Redrawn() : Image(); }

    GlyphSheet* sheet;
};

GlyphSheet::GlyphSheet() : m_texture(std::make_shared<Texture>(1, 1)), m_redraw(std::make_shared<Redraw>(*this)) {
    Reset(kFirstSide);
}

GlyphSheet::~GlyphSheet() {
    m_redraw->sheet = nullptr;
}

const SheetGlyph& GlyphSheet::Find(const std::shared_ptr<Font>& font, const GlyphRequest& request) {
    const uint32_t fontNumber = FontNumber(font);
    uint32_t& slot = SlotOf(fontNumber, request);
    if (slot != kNoEntry) return m_entries[slot].glyph;
    // Only a sheet of tiny glyphs could fill its table first; that is as full as a sheet without pixels to spare.
    if (m_entries.size() == m_entries.capacity()) {
        m_overflowed = true;
        return kNoGlyph;
    }
    slot = static_cast<uint32_t>(m_entries.size());
    SheetGlyph& found = m_entries.emplace_back(Entry{fontNumber, request}).glyph;
    Draw(*font, request, found);
    if (request.spread > 0) AddPlainTwin(fontNumber, request);
    for (GlyphImage* scratch : {&m_rendered, &m_spread, &m_padded}) {
        if (scratch->image.Pixels().size() > kKeptScratchPixels) scratch->image = Image();
    }
    return found;
}

bool GlyphSheet::Has(const std::shared_ptr<Font>& font, const GlyphRequest& request) {
    const auto found = std::ranges::find(m_fonts, font);
    return found != m_fonts.end() && SlotOf(static_cast<uint32_t>(found - m_fonts.begin()), request) != kNoEntry;
}

void GlyphSheet::Clear() {
    Reset(m_texture->Width());
}

void GlyphSheet::Enlarge() {
    Reset(std::min(2 * m_texture->Width(), kLargestSide));
}

void GlyphSheet::Reset(int side) {
    m_texture->SetPixels(Image(side, side, kClearWhite));
    m_texture->SendPartsToDevice(m_redraw);
    const size_t glyphLimit = static_cast<size_t>(side) * side / kPixelsPerGlyph;
    m_fonts.clear();
    m_entries.clear();
    m_entries.reserve(glyphLimit);
    m_slots.assign(std::bit_ceil(2 * glyphLimit), kNoEntry);
    m_shelves.clear();
    // Shelves are at least one step high.
    m_shelves.reserve(side / kShelfStep);
    m_overflowed = false;
    ++m_generation;
    const Rect solid = *Store(Image(kSolidSide, kSolidSide, Color32{}));
    m_solidCorner = glm::ivec2(glm::round(solid.Min() * static_cast<float>(side)));
    m_solidUv = Rect::FromCorners(solid.Center(), solid.Center());
}

Image GlyphSheet::Redrawn() {
    const int side = m_texture->Width();
    Image sheet(side, side, kClearWhite);
    sheet.Paste(m_solidCorner.x, m_solidCorner.y, Image(kSolidSide, kSolidSide, Color32{}));
    for (const Entry& entry : m_entries) {
        if (entry.glyph.box.width <= 0) continue;
        const GlyphImage* picture = Picture(*m_fonts[entry.font], entry.request);
        if (!picture) continue;
        const glm::ivec2 corner(glm::round(entry.glyph.uv.Min() * static_cast<float>(side)));
        sheet.Paste(corner.x, corner.y, picture->image);
    }
    for (GlyphImage* scratch : {&m_rendered, &m_spread, &m_padded}) {
        if (scratch->image.Pixels().size() > kKeptScratchPixels) scratch->image = Image();
    }
    return sheet;
}

uint32_t GlyphSheet::FontNumber(const std::shared_ptr<Font>& font) {
    const auto found = std::ranges::find(m_fonts, font);
    if (found != m_fonts.end()) return static_cast<uint32_t>(found - m_fonts.begin());
    m_fonts.push_back(font);
    return static_cast<uint32_t>(m_fonts.size() - 1);
}

uint32_t& GlyphSheet::SlotOf(uint32_t font, const GlyphRequest& request) {
    ++m_lookups;
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = HashOf(font, request) & mask;; slot = (slot + 1) & mask) {
        uint32_t& entry = m_slots[slot];
        if (entry == kNoEntry || (m_entries[entry].font == font && m_entries[entry].request == request)) return entry;
    }
}

const GlyphImage* GlyphSheet::Picture(Font& font, const GlyphRequest& request) {
    font.Render(request.code, request.bold, request.size, request.shift, m_rendered);
    if (m_rendered.image.Pixels().empty()) return nullptr;
    const GlyphImage* shape = &m_rendered;
    if (request.spread > 0) {
        Spread(m_rendered, request.spread, m_spread);
        shape = &m_spread;
    }
    Pad(*shape, 1, m_padded);
    return &m_padded;
}

void GlyphSheet::Draw(Font& font, const GlyphRequest& request, SheetGlyph& glyph) {
    if (Picture(font, request)) Place(glyph);
}

// Text is printed over its outline, and the outline was grown from the text's own picture, which is still at hand: it
// goes on the sheet now rather than being rendered a second time as the text is printed.
void GlyphSheet::AddPlainTwin(uint32_t font, const GlyphRequest& request) {
    GlyphRequest plain = request;
    plain.spread = 0;
    uint32_t& slot = SlotOf(font, plain);
    if (slot != kNoEntry || m_entries.size() == m_entries.capacity()) return;
    slot = static_cast<uint32_t>(m_entries.size());
    SheetGlyph& glyph = m_entries.emplace_back(Entry{font, plain}).glyph;
    if (m_rendered.image.Pixels().empty()) return;
    Pad(m_rendered, 1, m_padded);
    Place(glyph);
}

void GlyphSheet::Place(SheetGlyph& glyph) {
    const std::optional<Rect> uv = Store(m_padded.image);
    if (!uv) return;
    const Vec2 corner(m_padded.left, m_padded.bottom);
    glyph = {Rect::FromCorners(corner, corner + Vec2(m_padded.image.Width(), m_padded.image.Height())), *uv,
             m_padded.colored};
}

GlyphSheet::Shelf* GlyphSheet::FindShelf(int width, int height) {
    const int side = m_texture->Width();
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side) return &shelf;
    }
    const int bottom = m_shelves.empty() ? 0 : m_shelves.back().bottom + m_shelves.back().height;
    if (bottom + shelfHeight > side || width > side) return nullptr;
    return &m_shelves.emplace_back(Shelf{bottom, shelfHeight});
}

std::optional<Rect> GlyphSheet::Store(const Image& image) {
    Shelf* shelf = FindShelf(image.Width(), image.Height());
    if (!shelf) {
        m_overflowed = true;
        return std::nullopt;
    }
    m_texture->SetPixels(shelf->used, shelf->bottom, image);
    const Vec2 corner(shelf->used, shelf->bottom);
    shelf->used += image.Width();
    const auto side = static_cast<float>(m_texture->Width());
    return Rect::FromCorners(corner / side, (corner + Vec2(image.Width(), image.Height())) / side);
}

}  // namespace Engine
