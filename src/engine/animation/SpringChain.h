/// Secondary motion: hair, skirts and tails that lag behind the bone that carries them and swing back into place.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Shapes.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A sphere, or a capsule when it is higher than wide, that spring chains stay out of.
class SpringCollider final : public Component {
    REFLECTED(SpringCollider, Component)

    /// Worked out again only when the node or the shape has moved since the last time, since every chain of a body
    /// asks for the same colliders in each frame.
    const Capsule& InWorld() const;

    Axis axis = Axis::Y;
    Vec3 center{0};
    float radius = 0.5f;
    /// Including the caps.
    float height = 0;
    FIELDS(axis, center, radius, height)

private:
    struct Shape {
        uint32_t worldVersion;
        Axis axis;
        Vec3 center;
        float radius;
        float height;
        bool operator==(const Shape&) const = default;
    };
    mutable std::optional<Shape> m_shapeInWorld;
    mutable Capsule m_inWorld;
};

/// Swings `root` and its descendants, which no clip may move. Set the fields before the frame's late updates.
class SpringChain final : public Component {
    REFLECTED(SpringChain, Component)

    Handle<Node> root;
    /// Of each joint, against the colliders.
    float radius = 0;
    // These four run from 0 to 1.
    /// The share of its speed that a joint loses in each step.
    float damping = 0.1f;
    /// The share of the way back to its rest place that a joint is pulled in each step.
    float elasticity = 0.1f;
    /// How little a joint may stray from its rest place.
    float stiffness = 0.1f;
    /// How much of the travel of this component's node is hidden from the chain.
    float inertia = 0;
    std::vector<Handle<SpringCollider>> colliders;
    FIELDS(root, radius, damping, elasticity, stiffness, inertia, colliders)

    /// While it does not pose, the chain keeps still; as it poses again, it starts from its rest.
    void SetPosing(bool posing) { m_posing = posing; }

protected:
    void OnEnable() override;

private:
    struct Joint {
        Handle<Node> node;
        int parent;
        Vec3 restOffset;
        Quat restRotation;
        /// The rest is in the world's space.
        Vec3 position;
        Vec3 previous;
        Vec3 restPosition;
        Quat restWorldRotation;
        /// The node's rotation in the world as it reckons it, once turned, while the bones are turned.
        Quat worldRotation;
        bool isReckoned;
    };

    void OnLateUpdate() override;
    void CollectJoints(Node& node, int parent);
    void FindRestPlaces();
    void Settle();
    void Step();
    void Constrain();
    void TurnBones();

    std::vector<Joint> m_joints;
    std::vector<Capsule> m_obstacles;
    /// Of the node that carries the chain.
    Quat m_rotationAboveRoot{1, 0, 0, 0};
    Vec3 m_lastPosition{0};
    float m_timeOwed = 0;
    bool m_settled = false;
    bool m_posing = true;
};

}  // namespace Engine
