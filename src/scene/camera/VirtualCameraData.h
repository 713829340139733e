/// Names the bone that the shot camera on its node looks at, on whichever avatar dances.
#pragma once

#include <string>

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Modules {

class VirtualCameraData final : public Component {
    REFLECTED(VirtualCameraData, Component)

    /// An authoring aid: takes the name of the camera's present target, if it has one.
    void GetLookAtName();

    std::string lookatTarget;
    FIELDS(lookatTarget)
};

}  // namespace Modules
