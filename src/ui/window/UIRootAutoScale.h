/// Fits the interface root on its node so that all of the design stays on the screen.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Modules::UI {

class UIRootAutoScale final : public Component {
    REFLECTED(UIRootAutoScale, Component)

private:
    void OnFirstFrame() override;
};

}  // namespace Modules::UI
