/// Cuts a sprite of an atlas into the patches that fill a rectangle.
#pragma once

#include <vector>

#include "engine/ui/Atlas.h"
#include "engine/ui/Shape.h"

namespace Engine {

/// One patch, stretched.
std::vector<Patch> StretchedPatches(const AtlasSprite& sprite, const Rect& box);
/// Up to nine patches. The borders keep their size, unless the box is too small for them.
std::vector<Patch> SlicedPatches(const AtlasSprite& sprite, const Rect& box);
/// Copies at the sprite's own size, from the bottom left corner on.
std::vector<Patch> TiledPatches(const AtlasSprite& sprite, const Rect& box);

/// Mirrors patches about the middle of `box`.
void Mirror(std::vector<Patch>& patches, const Rect& box, bool horizontally, bool vertically);
/// Leaves only what lies inside `area`.
void Crop(std::vector<Patch>& patches, const Rect& area);
/// Adds the part of a patch that a clock hand sweeps in `turns` (negative for anticlockwise) from twelve o'clock.
void AddSector(Shape& shape, const Patch& patch, float turns, Color32 color);

}  // namespace Engine
