/// The settings' display tab, which has no options.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Modules::UI {

class UI_Setting_Display final : public Component {
    REFLECTED(UI_Setting_Display, Component)

    void Show();
};

}  // namespace Modules::UI
