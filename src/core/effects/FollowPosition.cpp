#include "core/effects/FollowPosition.h"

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
    if (lookAtTrans) selfTrans.LookAt(lookAtTrans->Position());
}

}  // namespace Common
