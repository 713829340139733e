#include "tools/content/pictures/AtlasPacker.h"

#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

#include <fmt/format.h>

namespace Content {
namespace {

constexpr int kGutter = 2;
constexpr int kSmallestWidth = 128;
constexpr int kLargestSide = 4096;
/// Between the widths that are tried.
constexpr int kWidthStep = 16;

/// Each sprite takes the lowest place along the skyline, the top edge of what is placed so far, where it fits, the
/// leftmost of equals; tallest first. Unlike rows, which each take the height of their first sprite, it leaves little
/// empty between sprites of unequal heights, and every pixel of the texture is held in memory while it is drawn.
class Skyline {
public:
    explicit Skyline(int width) : m_width(width), m_segments{{0, width, 0}} {}

    /// The place of the cell's top left corner, or nothing when it is wider than the texture.
    std::optional<glm::ivec2> Place(glm::ivec2 cell) {
        std::optional<glm::ivec2> best;
        size_t bestIndex = 0;
        for (size_t index = 0; index < m_segments.size(); ++index) {
            const int x = m_segments[index].x;
            if (x + cell.x > m_width) break;
            int y = 0;
            for (size_t over = index; over < m_segments.size() && m_segments[over].x < x + cell.x; ++over) {
                y = std::max(y, m_segments[over].y);
            }
            if (!best || y < best->y) {
                best = glm::ivec2(x, y);
                bestIndex = index;
            }
        }
        if (best) Raise(bestIndex, *best, cell);
        return best;
    }

    int Height() const { return m_height; }

private:
    struct Segment {
        int x;
        int width;
        int y;
    };

    /// The cell's top edge replaces the skyline beneath it.
    void Raise(size_t index, glm::ivec2 place, glm::ivec2 cell) {
        const int end = place.x + cell.x;
        size_t last = index;
        while (last < m_segments.size() && m_segments[last].x + m_segments[last].width <= end) ++last;
        std::vector<Segment> replaced{{place.x, cell.x, place.y + cell.y}};
        if (last < m_segments.size() && m_segments[last].x < end) {
            const Segment& cut = m_segments[last];
            replaced.push_back({end, cut.x + cut.width - end, cut.y});
            ++last;
        }
        m_segments.erase(m_segments.begin() + static_cast<std::ptrdiff_t>(index),
                         m_segments.begin() + static_cast<std::ptrdiff_t>(last));
        m_segments.insert(m_segments.begin() + static_cast<std::ptrdiff_t>(index), replaced.begin(), replaced.end());
        m_height = std::max(m_height, place.y + cell.y);
        // Neighbours at one height are one segment.
        for (size_t at = 1; at < m_segments.size();) {
            if (m_segments[at].y == m_segments[at - 1].y) {
                m_segments[at - 1].width += m_segments[at].width;
                m_segments.erase(m_segments.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                ++at;
            }
        }
    }

    int m_width;
    std::vector<Segment> m_segments;
    int m_height = 0;
};

/// Returns the size used, or nothing when a sprite is wider than `width`.
std::optional<glm::ivec2> PlaceOnSkyline(const std::vector<Bitmap>& sprites, int width,
                                         std::vector<glm::ivec2>& places) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {},
                      [&](size_t index) { return std::tuple(-sprites[index].size.y, -sprites[index].size.x, index); });

    Skyline skyline(width);
    int usedWidth = 1;
    for (const size_t index : order) {
        const glm::ivec2 cell = sprites[index].size + 2 * kGutter;
        const std::optional<glm::ivec2> place = skyline.Place(cell);
        if (!place) return std::nullopt;
        places[index] = *place + kGutter;
        usedWidth = std::max(usedWidth, place->x + cell.x);
    }
    return glm::ivec2(usedWidth, std::max(skyline.Height(), 1));
}

/// Fills rows from the tallest sprite down, and returns the size used, or nothing when a sprite is wider than `width`.
std::optional<glm::ivec2> PlaceInRows(const std::vector<Bitmap>& sprites, int width, std::vector<glm::ivec2>& places) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t index) { return std::pair(-sprites[index].size.y, index); });

    glm::ivec2 pen(0);
    glm::ivec2 used(1);
    for (const size_t index : order) {
        const glm::ivec2 cell = sprites[index].size + 2 * kGutter;
        if (cell.x > width) return std::nullopt;
        if (pen.x + cell.x > width) pen = {0, used.y};
        places[index] = pen + kGutter;
        used = glm::max(used, pen + cell);
        pen.x += cell.x;
    }
    return used;
}

void Stamp(Bitmap& texture, const Bitmap& sprite, glm::ivec2 place) {
    for (int y = -kGutter; y < sprite.size.y + kGutter; ++y) {
        for (int x = -kGutter; x < sprite.size.x + kGutter; ++x) {
            texture.At(place.x + x, place.y + y) =
                sprite.At(std::clamp(x, 0, sprite.size.x - 1), std::clamp(y, 0, sprite.size.y - 1));
        }
    }
}

}  // namespace

PackedAtlas PackAtlas(const std::vector<Bitmap>& sprites) {
    // Widths from the least that could hold them all up, both ways, for the smallest picture.
    int widest = 1;
    int64_t area = 0;
    for (const Bitmap& sprite : sprites) {
        widest = std::max(widest, sprite.size.x + 2 * kGutter);
        area += int64_t{sprite.size.x + 2 * kGutter} * (sprite.size.y + 2 * kGutter);
    }
    std::optional<glm::ivec2> best;
    std::vector<glm::ivec2> places(sprites.size());
    std::vector<glm::ivec2> bestPlaces;
    const int narrowest = std::max({kSmallestWidth, widest, static_cast<int>(std::sqrt(static_cast<double>(area)))});
    for (int width = narrowest; width <= kLargestSide; width += kWidthStep) {
        for (const auto place : {PlaceOnSkyline, PlaceInRows}) {
            const std::optional<glm::ivec2> size = place(sprites, width, places);
            if (!size || size->y > kLargestSide) continue;
            if (best && int64_t{size->x} * size->y >= int64_t{best->x} * best->y) continue;
            best = size;
            bestPlaces = places;
        }
    }
    if (!best) {
        throw std::runtime_error(fmt::format("the sprites do not fit {0}x{0} pixels; split the atlas", kLargestSide));
    }
    PackedAtlas atlas{Bitmap(*best), bestPlaces};
    for (size_t index = 0; index < sprites.size(); ++index) Stamp(atlas.texture, sprites[index], bestPlaces[index]);
    return atlas;
}

}  // namespace Content
