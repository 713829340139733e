/// Turns the `parts` of a recipe into one surface: shapes that are sculpted, painted, placed, copied and skinned.
#pragma once

#include "tools/content/models/Skeleton.h"

namespace Content::Models {

/// `parts` is a part or a list of them.
Surface BuildParts(const Source& parts, const Skeleton& skeleton, const Cookbook& cookbook);

}  // namespace Content::Models
