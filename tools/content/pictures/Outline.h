/// Shapes as lists of points. Everything that a recipe draws, letters included, becomes one. The y axis points down.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Content {

using Engine::Vec2;

/// An affine transform of the plane.
using Transform = glm::mat3;

inline Vec2 Apply(const Transform& transform, Vec2 point) {
    return Vec2(transform * glm::vec3(point, 1));
}

class Outline {
public:
    using Contour = std::vector<Vec2>;

    /// Each corner is rounded by its radius; a short `radii` repeats.
    static Outline Polygon(const Contour& corners, std::span<const float> radii);
    /// Angles are degrees clockwise from the top.
    static Outline Arc(Vec2 radii, float from, float to);
    static Outline Star(int points, float outerRadius, float innerRadius, float cornerRadius);
    /// Reads the absolute commands M, L, Q, C and Z of an SVG path. Throws `std::invalid_argument` on anything else.
    static Outline Path(std::string_view commands);

    void MoveTo(Vec2 point) { contours.push_back({point}); }
    void LineTo(Vec2 point) { contours.back().push_back(point); }
    void CurveTo(Vec2 control, Vec2 end);
    void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);

    Engine::Rect Bounds() const;
    Outline Transformed(const Transform& transform) const;

    std::vector<Contour> contours;
};

}  // namespace Content
