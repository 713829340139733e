#include "tools/content/pictures/AtlasPacker.h"

#include <numeric>

#include <fmt/format.h>

namespace Content {
namespace {

constexpr int kGutter = 2;
constexpr int kSmallestWidth = 128;
constexpr int kLargestSide = 4096;

/// Fills rows from the tallest sprite down, and returns the size used.
glm::ivec2 PlaceInRows(const std::vector<Bitmap>& sprites, int width, std::vector<glm::ivec2>& places) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t index) { return std::pair(-sprites[index].size.y, index); });

    glm::ivec2 pen(0);
    glm::ivec2 used(1);
    for (const size_t index : order) {
        const glm::ivec2 cell = sprites[index].size + 2 * kGutter;
        if (cell.x > width) return glm::ivec2(std::numeric_limits<int>::max());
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
    std::vector<glm::ivec2> places(sprites.size());
    for (int width = kSmallestWidth; width <= kLargestSide; width *= 2) {
        const glm::ivec2 size = PlaceInRows(sprites, width, places);
        if (size.y > width) continue;

        PackedAtlas atlas{Bitmap(size), places};
        for (size_t index = 0; index < sprites.size(); ++index) Stamp(atlas.texture, sprites[index], places[index]);
        return atlas;
    }
    throw std::runtime_error(fmt::format("the sprites do not fit {0}x{0} pixels; split the atlas", kLargestSide));
}

}  // namespace Content
