/// Slides its node off the screen and back, for layouts and script patches.
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Modules::UI {

NAMED_ENUM(eHideDirection, int32_t, Up, Down);

class UI_HideCtrl final : public Component {
    REFLECTED(UI_HideCtrl, Component)

    void OnChangeState(bool isShow);
    /// The node is off while the camera flies into a room.
    void OnChangeRoomFlightState(bool isFlying);

    eHideDirection hideDirection = eHideDirection::Up;
    float moveLenght = 1000;
    bool IsImmediately = false;
    FIELDS(hideDirection, moveLenght, IsImmediately)

private:
    void OnCreate() override;

    Vec3 beginPos{0};
};

}  // namespace Modules::UI
