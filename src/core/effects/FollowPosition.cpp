#include "core/effects/FollowPosition.h"

#include <algorithm>

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace Common {

REFLECT(FollowPosition);

// A node's world version changes whenever it or anything above it moves.
FollowPosition::Inputs FollowPosition::CurrentInputs() const {
    Inputs inputs{.ownVersion = GetNode().WorldVersion(),
                  .offset = offsetPos,
                  .x = x,
                  .y = y,
                  .z = z,
                  .nearest = nearest,
                  .isSquareToLookAt = isSquareToLookAt};
    const auto take = [](const Engine::Node* node, Engine::Lifeline& lifeline, uint32_t& version) {
        if (!node) return;
        lifeline = node->GetLifeline();
        version = node->WorldVersion();
    };
    take(targetTrans.Get(), inputs.target, inputs.targetVersion);
    take(lookAtTrans.Get(), inputs.lookAt, inputs.lookAtVersion);
    return inputs;
}

// Asks nothing of the nodes that it follows, which lie elsewhere in memory.
bool FollowPosition::KeepsItsPlace() const {
    if (!pace || pace->isDue || !m_placedFrom) return false;
    const auto same = [](const Engine::Handle<Engine::Node>& now, const Engine::Node* placedBy) {
        return placedBy ? now.Holds(placedBy) : !now;
    };
    return same(targetTrans, m_placedTarget) && same(lookAtTrans, m_placedLookAt);
}

// The node's own version is taken once it has been placed, so that only a move by anything else places it again.
void FollowPosition::OnLateUpdate() {
    if (KeepsItsPlace()) return;
    Inputs inputs = CurrentInputs();
    if (inputs == m_placedFrom) return;
    Place();
    inputs.ownVersion = GetNode().WorldVersion();
    m_placedFrom = inputs;
    m_placedTarget = targetTrans.Get();
    m_placedLookAt = lookAtTrans.Get();
}

void FollowPosition::Place() {
    Engine::Node& selfTrans = GetNode();
    if (targetTrans) {
        const Engine::Vec3 targetPos = targetTrans->Position() + offsetPos;
        // Where it is now matters only on the axes that it does not follow.
        selfTrans.SetPosition(x && y && z ? targetPos : glm::mix(selfTrans.Position(), targetPos, glm::bvec3(x, y, z)));
    }
    if (!lookAtTrans) return;
    // Turning leaves the node where it is, so its place is worked out once for both the turn and the distance.
    const Engine::Vec3 position = selfTrans.Position();
    const Engine::Vec3 lookAtPos = lookAtTrans->Position();
    selfTrans.SetRotation(isSquareToLookAt ? Engine::LookRotation(-lookAtTrans->Forward(), lookAtTrans->Up())
                                           : Engine::LookRotation(lookAtPos - position));
    if (nearest <= 0) return;
    const float distance = glm::distance(position, lookAtPos);
    const Engine::Vec3 scale(std::min(distance / nearest, 1.0f));
    // Any change of the scale, even to the same value, would have the panel rebuild its meshes.
    if (selfTrans.LocalScale() != scale) selfTrans.SetLocalScale(scale);
}

}  // namespace Common
