/// Keeps its node beside another on the chosen axes, and may turn it towards a third.
#pragma once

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
    void OnLateUpdate() override;
};

}  // namespace Common
