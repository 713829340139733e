/// A compact form of an affine matrix, whose last row is always 0, 0, 0, 1: what a skin's shader takes for a bone.
#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// The first three rows, each as a vector: `rows[1]` is the second row.
using AffineRows = glm::mat3x4;

inline AffineRows RowsOf(const Mat4& matrix) {
    return AffineRows(glm::transpose(matrix));
}

}  // namespace Engine
