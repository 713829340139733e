/// Moves its node out of sight.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"

namespace Modules::UI {

class UI_MessageChangeName final : public Component {
    REFLECTED(UI_MessageChangeName, Component)

private:
    void OnFirstFrame() override;
};

}  // namespace Modules::UI
