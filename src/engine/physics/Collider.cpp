/*
 * Finds where rays hit the enabled colliders, which a roster keeps. CastRay passes a unit ray to
 * each collider on a wanted layer and keeps the nearest hit. Boxes and meshes are tested in the
 * node's space through HitLocally, spheres and capsules as capsules in the world.
 */
#include "engine/physics/Collider.h"

#include "engine/reflect/Class.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"

namespace Engine {
namespace {

/// Runs `hit` in the node's space. The direction is stretched with that space, so distances stay those of the world.
template <class Hit>
std::optional<SurfaceHit> HitLocally(const Node& node, const Ray& ray, Hit hit) {
    if (glm::determinant(node.WorldMatrix()) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(node.WorldMatrix());
    std::optional<SurfaceHit> result = hit(Ray{toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)});
    // Normals go by the inverse transpose: with x scaled by 2, a normal along (1, 1, 0) turns to
    // (0.5, 1, 0) before it is made a unit vector.
    if (result) result->normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * result->normal);
    return result;
}

bool PassesThrough(const Ray& ray, const BoundingSphere& sphere) {
    // A sphere behind the ray is measured from the ray's origin.
    const float along = std::max(glm::dot(sphere.center - ray.origin, ray.direction), 0.0f);
    return glm::distance(ray.At(along), sphere.center) <= sphere.radius;
}

}  // namespace

REFLECT(Collider);
REFLECT(BoxCollider);
REFLECT(SphereCollider);
REFLECT(CapsuleCollider);
REFLECT(MeshCollider);

void Collider::OnEnable() {
    Roster<Collider>::Add(this);
}

void Collider::OnDisable() {
    Roster<Collider>::Remove(this);
}

std::optional<SurfaceHit> BoxCollider::Hit(const Ray& ray) const {
    // A negative size would otherwise swap the lower and upper corners.
    const Vec3 half = glm::abs(size) / 2.0f;
    return HitLocally(GetNode(), ray, [&](const Ray& local) { return HitBox(local, center - half, center + half); });
}

std::optional<SurfaceHit> SphereCollider::Hit(const Ray& ray) const {
    // No height leaves both ends of the capsule at the center, which makes it a sphere.
    return Capsule::On(GetNode(), center, Axis::Y, radius, 0).Hit(ray);
}

std::optional<SurfaceHit> CapsuleCollider::Hit(const Ray& ray) const {
    return Capsule::On(GetNode(), center, axis, radius, height).Hit(ray);
}

void MeshCollider::OnCreate() {
    const Handle<MeshRenderer> renderer = GetNode().GetComponent<MeshRenderer>();
    if (!mesh && renderer) mesh = renderer->mesh;
}

std::optional<SurfaceHit> MeshCollider::Hit(const Ray& ray) const {
    // Spares going through all the triangles when the ray misses the bounds.
    if (!mesh || !PassesThrough(ray, mesh->Bounds().Transformed(GetNode().WorldMatrix()))) return std::nullopt;
    return HitLocally(GetNode(), ray, [this](const Ray& local) {
        const auto corner = [this](size_t index) { return mesh->vertices[mesh->indices[index]].position; };
        std::optional<SurfaceHit> nearest;
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const auto hit = HitTriangle(local, corner(i), corner(i + 1), corner(i + 2));
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
        return nearest;
    });
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, uint32_t layerMask) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3(0)) return std::nullopt;

    std::optional<RayHit> nearest;
    for (Collider* collider : Roster<Collider>::All()) {
        // The shift comes before the `&`: layer 3 needs the mask's bit of value 8.
        if ((layerMask >> collider->GetNode().Layer() & 1) == 0) continue;
        const std::optional<SurfaceHit> hit = collider->Hit(unit);
        if (!hit || hit->distance > maxDistance) continue;
        nearest = {collider, unit.At(hit->distance), hit->normal, hit->distance};
        // Later colliders must be at least as near; at an equal distance the later one wins.
        maxDistance = hit->distance;
    }
    return nearest;
}

}  // namespace Engine
