/// What the states of avatars and pets share for walking, and for timing their clips.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"

namespace Engine {
class ClipState;
class NavAgent;
}  // namespace Engine

namespace Modules {

/// Turns the node by one frame's share of what is left, keeping it upright.
void TurnTowards(Node& node, const Vec3& point);

/// One walk of a navigation agent, which is enabled only for as long.
class Walk {
public:
    /// Without an agent the walk never gets under way.
    void Begin(Handle<NavAgent> agent);
    void End();
    bool IsUnderWay() const;

    /// Does nothing unless the walk is under way.
    void SetSpeed(float speed);
    /// The latest destination is kept until the agent can look for a path: while its mesh is not loaded, or the
    /// agent is not running yet. Where no path leads there, the node is placed at the destination.
    void HeadFor(const Vec3& destination);
    /// Faces the way ahead. True on arrival.
    bool Steer();

private:
    bool CanFindPath() const;
    void SetOff();

    Handle<NavAgent> m_agent;
    std::optional<Vec3> m_pending;
};

/// The game time at which a state has seen enough of a clip.
class ClipTimer {
public:
    /// For a clip that starts now, `margin` seconds after its end. No clip counts as one without length.
    void Start(const std::shared_ptr<ClipState>& clip, float margin);
    void Clear() { m_endTime.reset(); }

    bool IsDue() const { return m_endTime && Overtime() >= 0; }
    /// Seconds since it became due. It must have been started.
    float Overtime() const;

private:
    std::optional<double> m_endTime;
};

}  // namespace Modules
