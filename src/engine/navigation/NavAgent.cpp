/*
 * Keeps a list of corners from the navigation mesh and uses it up from the front as the node
 * walks. SetDestination fills the list, OnUpdate moves the node along it, and an empty list means
 * that the agent stands still with its speed at zero.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavSurface.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kGroundSearch = 2;

float LevelDistance(const Vec3& from, const Vec3& to) {
    return glm::length(Vec2(to.x - from.x, to.z - from.z));
}

}  // namespace

REFLECT(NavAgent);

bool NavAgent::SetDestination(const Vec3& destination) {
    const NavMesh* mesh = IsRunning() ? NavSurface::MeshFor(agentTypeId) : nullptr;
    m_path = mesh ? mesh->FindPath(GetNode().Position(), destination) : std::vector<Vec3>();
    // A new path keeps the current speed, so an agent that is already walking changes course
    // without starting from rest.
    if (!HasPath()) Stop();
    return HasPath();
}

void NavAgent::Stop() {
    m_path.clear();
    m_currentSpeed = 0;
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 position = GetNode().Position();
    for (const Vec3& corner : m_path) distance += glm::distance(std::exchange(position, corner), corner);
    return distance;
}

Vec3 NavAgent::SteeringTarget() const {
    return HasPath() ? m_path.front() : GetNode().Position();
}

void NavAgent::OnDisable() {
    Stop();
}

void NavAgent::OnUpdate() {
    if (!HasPath()) return;
    m_currentSpeed = MoveTowards(m_currentSpeed, speed, acceleration * Time::Delta());
    float stride = m_currentSpeed * Time::Delta();

    Vec3 position = GetNode().Position();
    // One step can pass several corners: with a stride of 0.5 and a corner 0.2 away, 0.3 is left
    // for the next.
    while (HasPath() && LevelDistance(position, m_path.front()) <= stride) {
        stride -= LevelDistance(position, m_path.front());
        position = m_path.front();
        m_path.erase(m_path.begin());
    }
    if (!HasPath()) {
        Stop();
        return GetNode().SetPosition(position);
    }

    // Corners tell only where the path turns, not where it rises: the height comes from the ground underfoot.
    position = MoveTowards(position, {m_path.front().x, position.y, m_path.front().z}, stride);
    if (const NavMesh* mesh = NavSurface::MeshFor(agentTypeId)) {
        // Where no mesh lies within reach, the height stays as it was.
        position.y = mesh->NearestPoint(position, kGroundSearch).value_or(position).y;
    }
    GetNode().SetPosition(position);
}

}  // namespace Engine
