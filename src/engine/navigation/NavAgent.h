/// Walks its node along a navigation mesh. It never turns the node, and walks through other agents.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavAgent final : public Component {
    REFLECTED(NavAgent, Component)

    /// Finds the path at once. False, and the agent stops, when it is disabled or not near a mesh of its type.
    bool SetDestination(const Vec3& destination);
    /// Drops the path. Disabling the agent does so too.
    void Stop();

    /// False again on arrival.
    bool HasPath() const { return !m_path.empty(); }
    float RemainingDistance() const;
    /// The next corner of the path; the node's position without one.
    Vec3 SteeringTarget() const;

    int agentTypeId = 0;
    float speed = 3.5f;
    float acceleration = 8;
    FIELDS(agentTypeId, speed, acceleration)

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;

    std::vector<Vec3> m_path;
    float m_currentSpeed = 0;
};

}  // namespace Engine
