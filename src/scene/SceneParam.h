/// What is handed on with a scene to enter or a window to open.
#pragma once

#include <any>

#include "data/tables/Config_t_scene.h"
#include "ui/window/UIFlag.h"

namespace Common {

/// Where to go, for whoever wants to hand that on.
struct EnterSceneParam {
    int32_t SceneID = 0;
    std::any Extra;
};

/// A window to open, for whoever wants to hand that on.
struct ShowUIParam {
    Modules::UI::UIFlag UIFlag = Modules::UI::UIFlag::none;
    std::any Extra;
};

}  // namespace Common
