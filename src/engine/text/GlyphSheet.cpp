#include "engine/text/GlyphSheet.h"

#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 4;
constexpr int kSolidSide = 4;
constexpr Color32 kClearWhite{.a = 0};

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

}  // namespace

GlyphSheet::GlyphSheet() : m_texture(std::make_shared<Texture>(1, 1)) {
    Reset(kFirstSide);
}

const SheetGlyph& GlyphSheet::Find(const std::shared_ptr<Font>& font, const GlyphRequest& request) {
    const auto [entry, isNew] = m_glyphs[font].try_emplace(request);
    SheetGlyph& found = entry->second;
    if (isNew) Draw(*font, request, found);
    return found;
}

size_t GlyphSheet::GlyphCount() const {
    size_t count = 0;
    for (const auto& [font, glyphs] : m_glyphs) count += glyphs.size();
    return count;
}

void GlyphSheet::Clear() {
    Reset(m_texture->Width());
}

void GlyphSheet::Enlarge() {
    Reset(std::min(2 * m_texture->Width(), kLargestSide));
}

void GlyphSheet::Reset(int side) {
    m_texture->SetPixels(Image(side, side, kClearWhite));
    m_glyphs.clear();
    m_shelves.clear();
    m_overflowed = false;
    ++m_generation;
    const Vec2 solidCenter = Store(Image(kSolidSide, kSolidSide, Color32{}))->Center();
    m_solidUv = Rect::FromCorners(solidCenter, solidCenter);
}

void GlyphSheet::Draw(Font& font, const GlyphRequest& request, SheetGlyph& glyph) {
    font.Render(request.code, request.bold, request.size, request.shift, m_rendered);
    if (m_rendered.image.Pixels().empty()) return;
    const GlyphImage* shape = &m_rendered;
    if (request.spread > 0) {
        Spread(m_rendered, request.spread, m_spread);
        shape = &m_spread;
    }
    Pad(*shape, 1, m_padded);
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
