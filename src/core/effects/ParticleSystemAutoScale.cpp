#include "core/effects/ParticleSystemAutoScale.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace Common {

REFLECT(ParticleSystemAutoScale);

void ParticleSystemAutoScale::ChangeScale(float rate) {
    const Engine::Vec3 scale(rate, 1, 1);
    if (isRootScale) GetNode().SetLocalScale(scale);
    for (const auto* emitter : GetNode().GetComponentsInTree<Engine::ParticleSystem>(Engine::Node::Inactive::Skip)) {
        emitter->GetNode().SetLocalScale(scale);
    }
}

}  // namespace Common
