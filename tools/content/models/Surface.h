/// Triangles in the making, in the engine's space.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "tools/content/models/Recipe.h"

namespace Content::Models {

struct Influence {
    int bone = 0;
    float weight = 0;

    bool operator==(const Influence&) const = default;
};

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color{1};
    /// Strongest first; all zero while the point follows no bone.
    std::array<Influence, 4> influences;
    /// Lets a warp pick out the points of one part.
    std::string tag;

    bool operator==(const SurfacePoint&) const = default;
};

struct Triangle {
    /// The front is where cross(b - a, c - a) points.
    std::array<uint32_t, 3> corners;
    /// Absent until the part or a group around it names one.
    Source material;
};

/// Materials of one name are one material.
std::string MaterialName(const Source& material);

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(const Vec3& point);
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
};

struct Surface {
    std::vector<SurfacePoint> points;
    std::vector<Triangle> triangles;

    /// Adds a convex polygon, without the slivers that coinciding corners would give.
    void AddPolygon(std::span<const SurfacePoint> corners);
    void Append(const Surface& other);
    /// A mirroring matrix keeps the front outside.
    void Transform(const Mat4& matrix);
    void TurnInsideOut();
    /// Shades smoothly across edges that bend by less than `creaseDegrees`. Works on polygons as they were added.
    void ComputeNormals(float creaseDegrees);
    /// Merges equal points and drops unused ones.
    void Weld();

    Bounds GetBounds() const;
    /// One surface for each material name, in the order of first use.
    std::vector<Surface> SplitByMaterial() const;
};

}  // namespace Content::Models
