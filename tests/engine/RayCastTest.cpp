/*
 * Casts rays at box, sphere, capsule and mesh colliders and checks distance, normal and which
 * collider is hit. Each collider gets a node of its own, whose position and scale place and size
 * it. A ray that starts inside a box or capsule, or meets the mesh from behind, hits nothing.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

class RayCastTest : public Testing::WorldTest {
protected:
    template <class T>
    T& Add(const Vec3& position, const Vec3& scale = Vec3(1)) {
        Node& node = Node::Create("Thing");
        node.SetPosition(position);
        node.SetLocalScale(scale);
        return node.AddComponent<T>();
    }
};

TEST_F(RayCastTest, FindsWhereEachShapeIsEntered) {
    // The turn lays the long side along z, so the face stands at z = -2, 3 from the ray's start,
    // and x = 0.6 passes beside the half width of 0.5.
    Add<BoxCollider>({0, 0, 0}, {4, 1, 1}).GetNode().SetEuler({0, 90, 0});
    Add<SphereCollider>({10, 0, 0}, Vec3(2));
    // With a radius of 0.5 the upper cap is centred at y = 1. The ray at (0.45, 1.45) passes about
    // 0.64 from that centre and misses, though it lies within the capsule's bounding box.
    Add<CapsuleCollider>({20, 0, 0}).height = 3;
    auto& floor = Add<MeshCollider>({30, 0, 0}, Vec3(3));
    floor.mesh = std::make_shared<Mesh>();
    floor.mesh->AddQuad({{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}});

    // A hit's distance is not negative, so -1 lets hits and misses share one comparison.
    constexpr float kMiss = -1;
    const struct {
        const char* what;
        Ray ray;
        float distance;
        Vec3 normal;
    } cases[] = {
        {"turned box", {{0, 0, -5}, kForward}, 3, -kForward},
        {"beside the box", {{0.6f, 0, -5}, kForward}, kMiss},
        {"inside the box", {{0, 0, 0}, kForward}, kMiss},
        {"sphere, long direction", {{10, 5, 0}, -kUp * 7.0f}, 4, kUp},
        {"sphere behind", {{10, 5, 0}, kUp}, kMiss},
        {"capsule's side", {{20, 0.9f, -5}, kForward}, 4.5f, -kForward},
        {"capsule's cap", {{20, 5, 0}, -kUp}, 3.5f, kUp},
        {"past the capsule's cap", {{20.45f, 1.45f, -5}, kForward}, kMiss},
        {"inside the capsule", {{20, 0, 0}, kUp}, kMiss},
        {"floor's diagonal", {{32, 5, 2}, -kUp}, 5, kUp},
        {"beside the floor", {{33.1f, 5, 0}, -kUp}, kMiss},
        {"floor from below", {{30, -5, 0}, kUp}, kMiss},
    };
    for (const auto& [what, ray, distance, normal] : cases) {
        const std::optional<RayHit> hit = CastRay(ray, 100);
        EXPECT_NEAR(hit ? hit->distance : kMiss, distance, 1e-4f) << what;
        if (hit) EXPECT_LT(glm::distance(hit->normal, normal), 1e-4f) << what;
    }
}

TEST_F(RayCastTest, TakesTheNearestRunningColliderOfTheMaskWithinReach) {
    const Handle<Collider> far = Add<SphereCollider>({0, 0, 9});
    const Handle<Collider> near = Add<SphereCollider>({0, 0, 3});
    // Nearest of the three, but disabled, so the ray has to pass through it.
    Add<SphereCollider>({0, 0, 1}).SetEnabled(false);
    far->GetNode().SetLayer(12);

    EXPECT_EQ(CastRay({}, 100).value().collider, near);
    EXPECT_EQ(CastRay({}, 100, 1 << 12).value().collider, far);
    // The far sphere's surface begins at 9 - 0.5 = 8.5, just beyond the reach of 8.
    EXPECT_FALSE(CastRay({}, 8, 1 << 12));
}

}  // namespace
}  // namespace Engine
