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
    FIELDS(targetTrans, lookAtTrans, offsetPos, x, y, z)

private:
    void OnLateUpdate() override;
};

}  // namespace Common
