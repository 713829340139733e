/// Soft deformations, which sculpt a part or make up a blend shape.
#pragma once

#include "tools/content/models/Surface.h"

namespace Content::Models {

/// How far a list of warps moves each point of the surface. The warps add up.
std::vector<Vec3> WarpOffsets(const Source& warps, const Surface& surface, const Cookbook& cookbook);

}  // namespace Content::Models
