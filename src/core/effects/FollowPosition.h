/// Keeps its node beside another on the chosen axes, and may turn it towards a third.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Common {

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
    FIELDS(targetTrans, lookAtTrans, offsetPos, x, y, z, nearest)

private:
    /// All that the placement is worked out from. While it stays the same, the node stays where it was put: a crowd's
    /// name plates follow avatars that mostly stand still.
    struct Inputs {
        Engine::Lifeline target, lookAt;
        uint32_t targetVersion = 0, lookAtVersion = 0, ownVersion = 0;
        Engine::Vec3 offset{0};
        bool x = false, y = false, z = false;
        float nearest = 0;

        bool operator==(const Inputs&) const = default;
    };

    void OnLateUpdate() override;
    Inputs CurrentInputs() const;
    void Place();

    std::optional<Inputs> m_placedFrom;
};

}  // namespace Common
