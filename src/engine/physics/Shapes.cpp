/*
 * Places capsules in the world and computes where rays enter capsules, boxes and triangles. A
 * capsule is hit at one of its end spheres or on the tube between them, a box once the ray is
 * within the slabs of all three axes, and a triangle where the ray crosses its plane from the
 * front. A miss is an empty result.
 */
#include "engine/physics/Shapes.h"

#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
/// Lets a ray along the edge between two triangles hit them despite rounding.
constexpr float kEdgeSlack = 1e-5f;

/// The first t >= 0 at which |offset + direction * t| falls to `radius`.
float EntryDistance(const Vec3& offset, const Vec3& direction, float radius) {
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(offset, direction);
    const float discriminant = b * b - a * (glm::dot(offset, offset) - radius * radius);
    if (a == 0 || discriminant < 0) return kNever;
    // The smaller root is where the ray goes in. From -3 along x with radius 1, a is 1, b is -3
    // and the discriminant is 1, which gives 2. A negative root means a start inside or a sphere
    // behind.
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? distance : kNever;
}

}  // namespace

Capsule Capsule::On(const Node& node, const Vec3& center, Axis axis, float radius, float height) {
    const Mat4& toWorld = node.WorldMatrix();
    const int along = static_cast<int>(axis);
    // A capsule stays round, so the larger scale of the two axes across it counts.
    const float widening = std::max(glm::length(toWorld[(along + 1) % 3]), glm::length(toWorld[(along + 2) % 3]));
    // From the middle to a cap's center: height 4 and radius 1 give 1, before scaling. A height
    // below two radii gives 0, and so a sphere.
    const Vec3 reach = Vec3(toWorld[along]) * std::max(height / 2 - radius, 0.0f);
    const Vec3 middle = toWorld * Vec4(center, 1);
    return {middle - reach, middle + reach, radius * widening};
}

Vec3 Capsule::NearestOnAxis(const Vec3& point) const {
    const Vec3 axis = to - from;
    return axis == Vec3(0) ? from : Lerp(from, to, glm::dot(point - from, axis) / glm::dot(axis, axis));
}

Vec3 Capsule::PushOut(const Vec3& point, float margin) const {
    const Vec3 core = NearestOnAxis(point);
    const Vec3 offset = point - core;
    const float clearance = radius + margin;
    return glm::dot(offset, offset) >= clearance * clearance ? point : core + Normalized(offset) * clearance;
}

std::optional<SurfaceHit> Capsule::Hit(const Ray& ray) const {
    // Otherwise a ray from the middle of a long capsule could hit an end sphere from within.
    if (glm::distance(ray.origin, NearestOnAxis(ray.origin)) < radius) return std::nullopt;
    float distance = std::min(EntryDistance(ray.origin - from, ray.direction, radius),
                              EntryDistance(ray.origin - to, ray.direction, radius));

    const Vec3 axis = Normalized(to - from);
    const auto across = [&](const Vec3& vector) { return vector - axis * glm::dot(vector, axis); };
    if (const float side = EntryDistance(across(ray.origin - from), across(ray.direction), radius); side < distance) {
        // The tube was taken as endless, so a hit beyond the ends does not count.
        const float along = glm::dot(ray.At(side) - from, axis);
        if (along >= 0 && along <= glm::distance(from, to)) distance = side;
    }
    if (distance == kNever) return std::nullopt;
    return SurfaceHit{distance, Normalized(ray.At(distance) - NearestOnAxis(ray.At(distance)))};
}

std::optional<SurfaceHit> HitBox(const Ray& ray, const Vec3& min, const Vec3& max) {
    SurfaceHit entry{-kNever};
    float exit = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        // The braces make minmax return copies; with two plain arguments it would return
        // references to temporaries that are gone after this statement.
        const auto [near, far] = std::minmax({(min[axis] - ray.origin[axis]) / ray.direction[axis],
                                              (max[axis] - ray.origin[axis]) / ray.direction[axis]});
        exit = std::min(exit, far);
        if (near <= entry.distance) continue;
        // The last slab to be entered decides the distance and the face. Assigning also clears the
        // normal of an earlier axis.
        entry = {near};
        entry.normal[axis] = ray.direction[axis] > 0 ? -1 : 1;
    }
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

std::optional<SurfaceHit> HitTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = -glm::dot(ray.direction, normal);
    const float height = glm::dot(ray.origin - a, normal);
    // Rejects rays from behind or along the plane, and triangles without area, before anything is
    // divided by `approach`.
    if (approach <= 0 || height < 0) return std::nullopt;

    const Vec3 swirl = glm::cross(ray.origin - a, ray.direction);
    // u and v are the weights of b and c at the point where the ray crosses the plane.
    const float u = glm::dot(c - a, swirl) / approach;
    const float v = -glm::dot(b - a, swirl) / approach;
    if (u < -kEdgeSlack || v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return std::nullopt;
    return SurfaceHit{height / approach, glm::normalize(normal)};
}

}  // namespace Engine
