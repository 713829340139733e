/// Joining, cutting and moving rectangles.
#pragma once

#include "engine/base/Math.h"

namespace Engine {

inline bool IsEmpty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

inline Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Empty when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

/// Whether `inner` lies wholly within `outer`.
inline bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// Wider and taller by `margin` on every side; a negative one shrinks it.
inline Rect Grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

inline Rect RectAround(Vec2 center, Vec2 size) {
    return Rect::FromCorners(center - size / 2.0f, center + size / 2.0f);
}

/// The smallest upright rectangle round a transformed one, seen along z.
inline Rect Transformed(const Rect& rect, const Mat4& matrix) {
    const Vec2 right(matrix[0]);
    const Vec2 up(matrix[1]);
    const Vec2 center = Vec2(matrix[3]) + right * rect.Center().x + up * rect.Center().y;
    return RectAround(center, glm::abs(right) * rect.width + glm::abs(up) * rect.height);
}

}  // namespace Engine
