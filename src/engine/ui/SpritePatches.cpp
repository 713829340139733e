/*
 * Turns a sprite and a box into patches, which pair a rectangle on the screen with the part of the
 * texture shown there, and turns a patch into vertices. A caller fills a vector by stretching,
 * slicing or tiling, and may then mirror or crop it in place or hand single patches to AddSector.
 * Stretching and slicing lay the sprite's bleed outside the box, while tiling crops what crosses
 * the box's edge.
 */
#include "engine/ui/SpritePatches.h"

#include "engine/ui/RectMath.h"

namespace Engine {
namespace {

/// Where the three slices along one axis begin and end, on the screen and in the texture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> uv;
};

// Borders are measured from the outer edge of the bleed, so only their part inside the box has to
// fit. With borders of 20, bleeds of 2 and a box from 0 to 18, 36 units must go into 18: squeeze
// is 0.5 and the cuts fall at -1, 9, 9 and 19.
Cuts CutAxis(const AtlasSprite& sprite, const Rect& box, int axis) {
    const float lowBleed = sprite.bleed.low[axis];
    const float highBleed = sprite.bleed.high[axis];
    const float low = sprite.border.low[axis];
    const float high = sprite.border.high[axis];
    const float innerBorders = low + high - lowBleed - highBleed;
    const float squeeze = innerBorders > box.Size()[axis] ? box.Size()[axis] / innerBorders : 1;
    // Without a border on this axis the bleed is stretched with the rest.
    const float bleedScale = low + high > 0 ? squeeze : box.Size()[axis] / sprite.NativeSize()[axis];

    const float start = box.Min()[axis] - lowBleed * bleedScale;
    const float end = box.Max()[axis] + highBleed * bleedScale;
    const float uvStart = sprite.uv.Min()[axis];
    const float uvEnd = sprite.uv.Max()[axis];
    const float uvPerUnit = (uvEnd - uvStart) / sprite.size[axis];
    return {{start, start + low * squeeze, end - high * squeeze, end},
            {uvStart, uvStart + low * uvPerUnit, uvEnd - high * uvPerUnit, uvEnd}};
}

}  // namespace

void StretchedPatches(const AtlasSprite& sprite, const Rect& box, std::vector<Patch>& patches) {
    const Vec2 scale = box.Size() / sprite.NativeSize();
    patches.clear();
    patches.push_back(
        {Rect::FromCorners(box.Min() - sprite.bleed.low * scale, box.Max() + sprite.bleed.high * scale), sprite.uv});
}

void SlicedPatches(const AtlasSprite& sprite, const Rect& box, std::vector<Patch>& patches) {
    const Cuts x = CutAxis(sprite, box, 0);
    const Cuts y = CutAxis(sprite, box, 1);
    patches.clear();
    patches.reserve(9);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice =
                Rect::FromCorners({x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]});
            // Slices are empty where an axis has no border or where squeezed borders meet in the
            // middle.
            if (IsEmpty(slice)) continue;
            patches.push_back({slice, Rect::FromCorners({x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]})});
        }
    }
}

void TiledPatches(const AtlasSprite& sprite, const Rect& box, std::vector<Patch>& patches) {
    // Rounded up, so a sprite 100 wide takes three columns in a box of 250, and Crop cuts the last
    // one to 50.
    const glm::ivec2 counts(glm::ceil(box.Size() / sprite.size));
    patches.clear();
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Vec2 corner = box.Min() + Vec2(column, row) * sprite.size;
            patches.push_back({Rect::FromCorners(corner, corner + sprite.size), sprite.uv});
        }
    }
    Crop(patches, box);
}

void Mirror(std::vector<Patch>& patches, const Rect& box, bool horizontally, bool vertically) {
    const Vec2 twiceCenter = 2.0f * box.Center();
    for (Patch& patch : patches) {
        if (horizontally) {
            patch.box.x = twiceCenter.x - patch.box.Max().x;
            // Starting at the far edge with a negative width makes the texture run backwards
            // across the moved box.
            patch.uv = {patch.uv.Max().x, patch.uv.y, -patch.uv.width, patch.uv.height};
        }
        if (vertically) {
            patch.box.y = twiceCenter.y - patch.box.Max().y;
            patch.uv = {patch.uv.x, patch.uv.Max().y, patch.uv.width, -patch.uv.height};
        }
    }
}

void Crop(std::vector<Patch>& patches, const Rect& area) {
    // Goes first, so that the loop below meets only patches with something left to keep.
    std::erase_if(patches, [&](const Patch& patch) { return IsEmpty(Intersection(patch.box, area)); });
    for (Patch& patch : patches) {
        const Rect kept = Intersection(patch.box, area);
        patch = {kept, Rect::FromCorners(patch.UvAt(kept.Min()), patch.UvAt(kept.Max()))};
    }
}

void AddSector(Shape& shape, const Patch& patch, float turns, Color32 color) {
    const auto vertexAt = [&](Vec2 point) { return Vertex{Vec3(point, 0), patch.UvAt(point), color}; };
    const auto onEdgeAt = [&](float turn) {
        const float angle = std::copysign(turn, turns) * 2 * kPi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Stretches the direction until it meets the edge of a unit square, which the box's size
        // then scales. An eighth of a turn gives an offset of (0.5, 0.5), exactly the corner.
        const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        return vertexAt(patch.box.Center() + direction * reach * patch.box.Size());
    };

    // Each quarter is a fan from the middle over the corner of the box.
    constexpr float kQuarter = 0.25f;
    const float end = std::abs(turns);
    for (float start = 0; start < end; start += kQuarter) {
        shape.vertices.push_back(vertexAt(patch.box.Center()));
        shape.vertices.push_back(onEdgeAt(start));
        // When the sweep ends before the corner, this point and the next coincide and the
        // quadrilateral shrinks to a triangle.
        shape.vertices.push_back(onEdgeAt(std::min(start + kQuarter / 2, end)));
        shape.vertices.push_back(onEdgeAt(std::min(start + kQuarter, end)));
    }
}

}  // namespace Engine
