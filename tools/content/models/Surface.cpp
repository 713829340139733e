/*
 * Collects triangles as corner indices into one list of points, then shades, reshapes and regroups
 * them. Polygons arrive with points of their own, ComputeNormals finds neighbours by position, and
 * Weld merges points that are equal in every field. Normals must be computed before welding, since
 * a point shared by two facets can hold the normal of only one.
 */
#include "tools/content/models/Surface.h"

#include <glm/gtx/hash.hpp>
#include <glm/gtx/vector_angle.hpp>

namespace Content::Models {
namespace {

// Cells are 0.00001 units wide, so 0.1234567 falls in cell 12346. Coordinates must stay within
// about 21474 units of zero for the product to fit an int.
constexpr float kCellsPerUnit = 1e5f;
constexpr float kSmallestArea = 1e-12f;

/// Points that differ by rounding alone get the same cell.
glm::ivec3 CellOf(const Vec3& position) {
    return glm::ivec3(glm::round(position * kCellsPerUnit));
}

}  // namespace

std::string MaterialName(const Source& material) {
    return material["name"].Or("plain");
}

void Bounds::Include(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Surface::AddPolygon(std::span<const SurfacePoint> corners) {
    const auto first = static_cast<uint32_t>(points.size());
    points.insert(points.end(), corners.begin(), corners.end());
    // Fans out from the first corner: a quad gives 0-1-2 and 0-2-3, which covers the polygon only
    // if it is convex.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        const Vec3 origin = corners[0].position;
        const float area = glm::length(glm::cross(corners[i - 1].position - origin, corners[i].position - origin));
        if (area > kSmallestArea) triangles.push_back({{first, first + i - 1, first + i}});
    }
}

void Surface::Append(const Surface& other) {
    const auto offset = static_cast<uint32_t>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (Triangle triangle : other.triangles) {
        for (uint32_t& corner : triangle.corners) corner += offset;
        triangles.push_back(std::move(triangle));
    }
}

void Surface::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: with x doubled, (1,
    // 1, 0) becomes (0.5, 1, 0) before it is normalized.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (SurfacePoint& point : points) {
        point.position = matrix * Vec4(point.position, 1);
        point.normal = Engine::Normalized(normalMatrix * point.normal);
    }
    // A negative determinant means a mirror, which reverses the winding; swapping two corners
    // restores it.
    if (glm::determinant(matrix) > 0) return;
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

void Surface::TurnInsideOut() {
    for (SurfacePoint& point : points) point.normal = -point.normal;
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
}

void Surface::ComputeNormals(float creaseDegrees) {
    struct Facet {
        Vec3 normal;
        float angle;
    };
    std::unordered_map<glm::ivec3, std::vector<Facet>> facetsAt;
    for (const Triangle& triangle : triangles) {
        for (size_t i = 0; i < 3; ++i) {
            SurfacePoint& point = points[triangle.corners[i]];
            const Vec3 toNext = glm::normalize(points[triangle.corners[(i + 1) % 3]].position - point.position);
            const Vec3 toLast = glm::normalize(points[triangle.corners[(i + 2) % 3]].position - point.position);
            point.normal = Engine::Normalized(glm::cross(toNext, toLast));
            // Weighted by angle, a square face cut in two adds 45 + 45 degrees at a split corner,
            // as much as the 90 of an uncut one.
            facetsAt[CellOf(point.position)].push_back({point.normal, glm::angle(toNext, toLast)});
        }
    }

    // The cosine falls as the angle grows: at 60 degrees facets need a dot product of 0.5, so the
    // edges of a cube, at 0, stay hard.
    const float minAlignment = std::cos(glm::radians(creaseDegrees));
    for (SurfacePoint& point : points) {
        Vec3 sum(0);
        for (const Facet& facet : facetsAt[CellOf(point.position)]) {
            if (glm::dot(facet.normal, point.normal) >= minAlignment) sum += facet.normal * facet.angle;
        }
        if (const Vec3 smooth = Engine::Normalized(sum); smooth != Vec3(0)) point.normal = smooth;
    }
}

void Surface::Weld() {
    std::vector<SurfacePoint> kept;
    std::unordered_map<glm::ivec3, std::vector<uint32_t>> keptAt;
    const auto keep = [&](const SurfacePoint& point) {
        std::vector<uint32_t>& nearby = keptAt[CellOf(point.position)];
        // The cell only narrows the search. Points at one place that differ in normal or uv stay
        // apart, which preserves hard edges and texture seams.
        for (const uint32_t index : nearby) {
            if (kept[index] == point) return index;
        }
        kept.push_back(point);
        return nearby.emplace_back(static_cast<uint32_t>(kept.size() - 1));
    };
    for (Triangle& triangle : triangles) {
        for (uint32_t& corner : triangle.corners) corner = keep(points[corner]);
    }
    points = std::move(kept);
}

Bounds Surface::GetBounds() const {
    Bounds bounds;
    for (const SurfacePoint& point : points) bounds.Include(point.position);
    return bounds;
}

std::vector<Surface> Surface::SplitByMaterial() const {
    std::vector<Surface> pieces;
    std::map<std::string, size_t> pieceOf;
    for (const Triangle& triangle : triangles) {
        const auto [entry, isNew] = pieceOf.emplace(MaterialName(triangle.material), pieces.size());
        // Each piece starts with all the points so that the corners stay valid; Weld then drops
        // the ones it does not use.
        if (isNew) pieces.push_back({.points = points});
        pieces[entry->second].triangles.push_back(triangle);
    }
    for (Surface& piece : pieces) piece.Weld();
    return pieces;
}

}  // namespace Content::Models
