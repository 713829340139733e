#include "core/effects/FollowPosition.h"

#include <algorithm>

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace Common {

REFLECT(FollowPosition);

void FollowPosition::OnLateUpdate() {
    Engine::Node& selfTrans = GetNode();
    if (targetTrans) {
        const Engine::Vec3 targetPos = targetTrans->Position();
        const Engine::Vec3 curPos = selfTrans.Position();
        selfTrans.SetPosition(glm::mix(curPos, targetPos + offsetPos, glm::bvec3(x, y, z)));
    }
    if (!lookAtTrans) return;
    selfTrans.LookAt(lookAtTrans->Position());
    if (nearest <= 0) return;
    const float distance = glm::distance(selfTrans.Position(), lookAtTrans->Position());
    const Engine::Vec3 scale(std::min(distance / nearest, 1.0f));
    // Any change of the scale, even to the same value, would have the panel rebuild its meshes.
    if (selfTrans.LocalScale() != scale) selfTrans.SetLocalScale(scale);
}

}  // namespace Common
