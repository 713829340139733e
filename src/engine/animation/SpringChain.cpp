#include "engine/animation/SpringChain.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kStepSeconds = 1.0f / 60;
constexpr int kMostStepsPerFrame = 4;
/// A longer move in one frame is a jump to another place, which should not whip the chain about.
constexpr float kLongestTravel = 2;

}  // namespace

REFLECT(SpringCollider);
REFLECT(SpringChain);

const Capsule& SpringCollider::InWorld() const {
    const Shape shape{GetNode().WorldVersion(), axis, center, radius, height};
    if (shape == m_shapeInWorld) return m_inWorld;
    m_shapeInWorld = shape;
    return m_inWorld = Capsule::On(GetNode(), center, axis, radius, height);
}

void SpringChain::OnEnable() {
    m_settled = false;
}

// A chain that keeps still asks nothing of its bones, which lie elsewhere in memory: among a crowd most chains keep
// still, on avatars that no view shows.
void SpringChain::OnLateUpdate() {
    if (!m_posing) {
        m_settled = false;
        return;
    }
    if (!root || !root->Parent()) return;
    if (m_joints.empty() || m_joints.front().node != root) {
        m_joints.clear();
        CollectJoints(*root, -1);
        m_settled = false;
    }
    FindRestPlaces();

    const Vec3 position = GetNode().Position();
    const Vec3 travel = position - std::exchange(m_lastPosition, position);
    if (!m_settled || glm::length(travel) > kLongestTravel) return Settle();

    m_obstacles.clear();
    // At once to its full length in the first frame that feels them, rather than growing by doubling.
    m_obstacles.reserve(colliders.size());
    for (const Handle<SpringCollider>& collider : colliders) {
        if (collider && collider->IsRunning()) m_obstacles.push_back(collider->InWorld());
    }
    // Rounding keeps a display near the step rate at one step a frame.
    m_timeOwed = std::min(m_timeOwed + Time::Delta(), kStepSeconds * kMostStepsPerFrame);
    const int steps = static_cast<int>(std::lround(m_timeOwed / kStepSeconds));
    m_timeOwed -= steps * kStepSeconds;
    for (Joint& joint : m_joints) {
        joint.position += travel * inertia;
        joint.previous += travel * inertia;
    }
    for (int step = 0; step < steps; ++step) Step();
    if (steps == 0) Constrain();
    TurnBones();
}

void SpringChain::CollectJoints(Node& node, int parent) {
    m_joints.push_back(
        {.node = node, .parent = parent, .restOffset = node.LocalPosition(), .restRotation = node.LocalRotation()});
    const int index = static_cast<int>(m_joints.size()) - 1;
    for (Node* child : node.Children()) CollectJoints(*child, index);
}

void SpringChain::FindRestPlaces() {
    const Vec3 scale = root->WorldScale();
    m_joints.front().restPosition = root->Position();
    m_rotationAboveRoot = root->Parent()->Rotation();
    m_joints.front().restWorldRotation = m_rotationAboveRoot * m_joints.front().restRotation;
    for (Joint& joint : std::span(m_joints).subspan(1)) {
        const Joint& parent = m_joints[joint.parent];
        joint.restPosition = parent.restPosition + parent.restWorldRotation * (joint.restOffset * scale);
        joint.restWorldRotation = parent.restWorldRotation * joint.restRotation;
    }
}

void SpringChain::Settle() {
    for (Joint& joint : m_joints) joint.position = joint.previous = joint.restPosition;
    m_settled = true;
    TurnBones();
}

void SpringChain::Step() {
    m_joints.front().position = m_joints.front().restPosition;
    for (Joint& joint : std::span(m_joints).subspan(1)) {
        const Joint& parent = m_joints[joint.parent];
        const Vec3 velocity = joint.position - std::exchange(joint.previous, joint.position);
        joint.position += velocity * (1 - damping);
        joint.position =
            glm::mix(joint.position, parent.position + joint.restPosition - parent.restPosition, elasticity);
    }
    Constrain();
}

void SpringChain::Constrain() {
    m_joints.front().position = m_joints.front().restPosition;
    for (Joint& joint : std::span(m_joints).subspan(1)) {
        const Joint& parent = m_joints[joint.parent];
        const Vec3 bone = joint.restPosition - parent.restPosition;
        const float length = glm::length(bone);
        const float slack = 2 * length * (1 - stiffness);
        joint.position = MoveTowards(parent.position + bone, joint.position, slack);
        for (const Capsule& obstacle : m_obstacles) joint.position = obstacle.PushOut(joint.position, radius);
        joint.position = parent.position + Normalized(joint.position - parent.position) * length;
    }
}

/// Each bone points at its first child. A joint's rotation in the world is reckoned from the one above it, as its node
/// would reckon it, so that turning a joint does not ask again of every node above the chain. A joint whose node has
/// been moved elsewhere in the tree asks its node.
void SpringChain::TurnBones() {
    for (size_t i = 0; i < m_joints.size(); ++i) {
        Joint& joint = m_joints[i];
        joint.isReckoned = false;
        Node* node = joint.node.Get();
        if (!node) continue;

        std::optional<Quat> target;
        if (i + 1 < m_joints.size() && m_joints[i + 1].parent == static_cast<int>(i)) {
            const Joint& child = m_joints[i + 1];
            const Vec3 from = Normalized(child.restPosition - joint.restPosition);
            const Vec3 to = Normalized(child.position - joint.position);
            if (from != Vec3(0) && to != Vec3(0)) target = glm::rotation(from, to) * joint.restWorldRotation;
        }

        const Joint* above = i == 0 ? nullptr : &m_joints[joint.parent];
        const bool knowsAbove = !above || (above->isReckoned && above->node.Get() == node->Parent().Get());
        if (!knowsAbove) {
            if (target) node->SetRotation(*target);
            joint.worldRotation = node->Rotation();
        } else {
            const Quat& aboveRotation = above ? above->worldRotation : m_rotationAboveRoot;
            if (target) node->SetLocalRotation(glm::normalize(glm::inverse(aboveRotation) * *target));
            joint.worldRotation = aboveRotation * node->LocalRotation();
        }
        joint.isReckoned = true;
    }
}

}  // namespace Engine
