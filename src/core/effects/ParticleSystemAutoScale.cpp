/*
 * Gives the node and the particle systems in its tree the same stretch along x.
 */
#include "core/effects/ParticleSystemAutoScale.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace Common {

REFLECT(ParticleSystemAutoScale);

void ParticleSystemAutoScale::ChangeScale(float rate) {
    const Engine::Vec3 scale(rate, 1, 1);
    // The scale is set, not multiplied, so an emitter on this node ends at `rate`, not its square.
    if (isRootScale) GetNode().SetLocalScale(scale);
    // A double note's link calls this every frame.
    GetNode().ForEachComponentInTree<Engine::ParticleSystem>(
        Engine::Node::Inactive::Skip, [&](Engine::ParticleSystem& emitter) { emitter.GetNode().SetLocalScale(scale); });
}

}  // namespace Common
