/*
 * Turns nodes, steers a navigation agent and times clips. A walk lasts from `Begin` to `End`; in
 * between, `HeadFor` stores a destination, and each `Steer` retries it until a path can be sought,
 * then turns the node along the way and reports arrival.
 */
#include "character/Motion.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Time.h"

namespace Modules {
namespace {

constexpr float kTurnLeftAfterFrame = 0.7f;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void TurnTowards(Node& node, const Vec3& point) {
    const Vec3 offset = point - node.Position();
    const Vec3 direction = Normalized(Vec3(offset.x, 0, offset.z));
    if (direction == Vec3(0)) return;
    // The constant is the part of the turn that remains after a call: 90 degrees become 63, then
    // 44.1.
    node.SetRotation(glm::slerp(LookRotation(direction), node.Rotation(), kTurnLeftAfterFrame));
}

void Walk::Begin(Handle<NavAgent> agent) {
    m_agent = agent;
    if (m_agent) m_agent->SetEnabled(true);
}

void Walk::End() {
    if (m_agent) m_agent->SetEnabled(false);
    m_agent = nullptr;
    // Otherwise the next walk would set off for a destination that this one never used.
    m_pending.reset();
}

bool Walk::IsUnderWay() const {
    return m_agent && m_agent->IsEnabled();
}

void Walk::SetSpeed(float speed) {
    if (IsUnderWay()) m_agent->speed = speed;
}

void Walk::HeadFor(const Vec3& destination) {
    m_pending = destination;
    SetOff();
}

bool Walk::CanFindPath() const {
    return IsUnderWay() && m_agent->IsRunning() && NavSurface::MeshFor(m_agent->agentTypeId);
}

void Walk::SetOff() {
    if (!m_pending || !CanFindPath()) return;
    const Vec3 destination = *std::exchange(m_pending, std::nullopt);
    if (!m_agent->SetDestination(destination)) m_agent->GetNode().SetPosition(destination);
}

bool Walk::Steer() {
    SetOff();
    // While a destination is pending, the agent has not been sent there yet, so its remaining
    // distance must not count as arrival.
    if (!IsUnderWay() || m_pending) return false;
    TurnTowards(m_agent->GetNode(), m_agent->SteeringTarget());
    return !m_agent->HasPath() && m_agent->RemainingDistance() < kArrivalDistance;
}

void ClipTimer::Start(const std::shared_ptr<ClipState>& clip, float margin) {
    // A clip of 2 seconds started at 10 with a margin of 0.5 is due at 12.5, and a null clip at
    // 10.5.
    m_endTime = Time::Now() + (clip ? clip->Length() : 0) + margin;
}

float ClipTimer::Overtime() const {
    return static_cast<float>(Time::Now() - m_endTime.value());
}

}  // namespace Modules
