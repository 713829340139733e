/// Keeps its node beside another on the chosen axes, and may turn it towards a third.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Common {

/// Shared by a follower with what it follows, where that is drawn anew less often than every frame, as a crowd's far
/// avatars pose: in a frame in which it is not due, a follower that was placed keeps its place.
struct FollowPace {
    bool isDue = true;
};

class FollowPosition : public Engine::Component {
    REFLECTED(FollowPosition, Engine::Component)

    Engine::Handle<Engine::Node> targetTrans;
    Engine::Handle<Engine::Node> lookAtTrans;
    Engine::Vec3 offsetPos{0};
    bool x = false;
    bool y = false;
    bool z = false;
    /// Metres from what it looks at within which it shrinks as it comes nearer, so that it looks no larger than at this
    /// distance; 0 lets it grow.
    float nearest = 0;
    /// Turns to lie square to the way `lookAtTrans` looks, as a camera does, rather than face where it stands: a
    /// camera that looks down then shows it level towards the screen's sides too, where one that it faced would show
    /// it aslant.
    bool isSquareToLookAt = false;
    FIELDS(targetTrans, lookAtTrans, offsetPos, x, y, z, nearest, isSquareToLookAt)
    /// None follows in every frame. A new target or a new node to look at is followed at once, due or not.
    std::shared_ptr<FollowPace> pace;

private:
    /// All that the placement is worked out from. While it stays the same, the node stays where it was put: a crowd's
    /// name plates follow avatars that mostly stand still.
    struct Inputs {
        Engine::Lifeline target, lookAt;
        uint32_t targetVersion = 0, lookAtVersion = 0, ownVersion = 0;
        Engine::Vec3 offset{0};
        bool x = false, y = false, z = false;
        float nearest = 0;
        bool isSquareToLookAt = false;

        bool operator==(const Inputs&) const = default;
    };

    void OnLateUpdate() override;
    bool KeepsItsPlace() const;
    Inputs CurrentInputs() const;
    void Place();

    std::optional<Inputs> m_placedFrom;
    /// What it was placed by, only to be compared with what it follows now.
    const Engine::Node* m_placedTarget = nullptr;
    const Engine::Node* m_placedLookAt = nullptr;
};

}  // namespace Common
