/// What recipes of models and clips draw on, and readers for the values that they are made of.
#pragma once

#include "tools/content/macros/Macros.h"
#include "tools/content/pictures/Palette.h"
#include "tools/content/pictures/Shapes.h"

namespace Content::Models {

using Engine::Mat4;
using Engine::Quat;
using Engine::Vec3;
using Engine::Vec4;

/// The palette, and the named recipes of parts, materials, skeletons, poses and clips.
class Cookbook {
public:
    /// Reads `models/library`.
    static Cookbook Load(Reader& reader);
    Cookbook With(const Source& definitions) const;

    /// Replaces a recipe's name, or a map with `use: name`, by what it stands for.
    Source Resolve(const Source& recipe) const;
    Vec4 ReadColor(const Source& color, Vec4 fallback = Vec4(1)) const;

private:
    Macros m_recipes;
    Palette m_palette;
};

Vec3 ReadVec3(const Source& value, Vec3 fallback = Vec3(0));
/// The keys `scale`, `turn` and `at` of a map, applied in this order.
Mat4 ReadPlacement(const Source& map);

}  // namespace Content::Models
