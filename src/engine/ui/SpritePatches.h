/// Cuts a sprite of an atlas into the patches that fill a rectangle.
#pragma once

#include <vector>

#include "engine/ui/Atlas.h"
#include "engine/ui/Shape.h"

namespace Engine {

// Each replaces what `patches` held, so that a caller who keeps the vector allocates only when it must grow.

/// One patch, stretched.
void StretchedPatches(const AtlasSprite& sprite, const Rect& box, std::vector<Patch>& patches);
/// Up to nine patches. The borders keep their size, unless the box is too small for them.
void SlicedPatches(const AtlasSprite& sprite, const Rect& box, std::vector<Patch>& patches);
/// Copies at the sprite's own size, from the bottom left corner on.
void TiledPatches(const AtlasSprite& sprite, const Rect& box, std::vector<Patch>& patches);

/// Mirrors patches about the middle of `box`.
void Mirror(std::vector<Patch>& patches, const Rect& box, bool horizontally, bool vertically);
/// Leaves only what lies inside `area`.
void Crop(std::vector<Patch>& patches, const Rect& area);
/// A full turn of `AddSector` takes one quadrilateral for each quarter.
constexpr size_t kMostSectorQuads = 4;
/// Adds the part of a patch that a clock hand sweeps in `turns` (negative for anticlockwise) from twelve o'clock.
void AddSector(Shape& shape, const Patch& patch, float turns, Color32 color);

}  // namespace Engine
