/// Stretches an effect along x, as the link between the halves of a double note needs.
#pragma once

#include "engine/scene/Component.h"

namespace Common {

/// Scales multiply down the tree, so an effect for this keeps its emitters on its root.
class ParticleSystemAutoScale : public Engine::Component {
    REFLECTED(ParticleSystemAutoScale, Engine::Component)

    void ChangeScale(float rate);

    bool isRootScale = true;
    FIELDS(isRootScale)
};

}  // namespace Common
