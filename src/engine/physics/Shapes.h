/// Solid shapes, and where rays enter them. A ray's direction is a unit vector, and one that starts inside hits
/// nothing.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"

namespace Engine {

class Node;

NAMED_ENUM(Axis, uint8_t, X, Y, Z);

struct SurfaceHit {
    float distance = 0;
    Vec3 normal{0};
};

/// All points within `radius` of a segment; a sphere when its ends coincide.
struct Capsule {
    Vec3 from{0};
    Vec3 to{0};
    float radius = 0;

    /// In the world, from measures in the node's space. `height` includes the caps.
    static Capsule On(const Node& node, const Vec3& center, Axis axis, float radius, float height);

    Vec3 NearestOnAxis(const Vec3& point) const;
    /// Moves a ball of radius `margin` out by the shortest way.
    Vec3 PushOut(const Vec3& point, float margin) const;
    std::optional<SurfaceHit> Hit(const Ray& ray) const;
};

/// These two take a direction of any length, and measure in such lengths.
std::optional<SurfaceHit> HitBox(const Ray& ray, const Vec3& min, const Vec3& max);
/// Hits only the side that cross(b - a, c - a) points to.
std::optional<SurfaceHit> HitTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c);

}  // namespace Engine
