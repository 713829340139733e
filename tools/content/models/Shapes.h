/// The shapes that a part of a model can have. docs/models.md lists their keys.
#pragma once

#include "tools/content/models/Surface.h"

namespace Content::Models {

/// The keys of a part that choose and tune its shape.
const std::vector<std::string_view>& ShapeKeys();

/// Coloured polygons around the origin, without normals.
Surface BuildShape(const Source& part, const Cookbook& cookbook);

}  // namespace Content::Models
