/// Shapes on nodes that rays can hit. Nothing here moves anything.
#pragma once

#include "engine/physics/Shapes.h"
#include "engine/scene/Node.h"

namespace Engine {

class Mesh;

class Collider : public Component {
    REFLECTED(Collider, Component)

    /// In the world. The ray's direction is a unit vector.
    virtual std::optional<SurfaceHit> Hit(const Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
    REFLECTED(BoxCollider, Collider)

    std::optional<SurfaceHit> Hit(const Ray& ray) const override;

    Vec3 center{0};
    Vec3 size{1};
    FIELDS(center, size)
};

class SphereCollider final : public Collider {
    REFLECTED(SphereCollider, Collider)

    std::optional<SurfaceHit> Hit(const Ray& ray) const override;

    Vec3 center{0};
    float radius = 0.5f;
    FIELDS(center, radius)
};

class CapsuleCollider final : public Collider {
    REFLECTED(CapsuleCollider, Collider)

    std::optional<SurfaceHit> Hit(const Ray& ray) const override;

    Vec3 center{0};
    float radius = 0.5f;
    /// Including the caps.
    float height = 1;
    Axis axis = Axis::Y;
    FIELDS(center, radius, height, axis)
};

/// Only the fronts of its triangles are hit.
class MeshCollider final : public Collider {
    REFLECTED(MeshCollider, Collider)

    std::optional<SurfaceHit> Hit(const Ray& ray) const override;

    /// Without one, the collider takes the mesh that its node draws.
    std::shared_ptr<Mesh> mesh;
    FIELDS(mesh)

protected:
    void OnCreate() override;
};

struct RayHit {
    Handle<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

inline constexpr uint32_t kAllLayers = ~0u;

/// The nearest hit among the running colliders whose node's layer has its bit in `layerMask`.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers);

}  // namespace Engine
