/// What a model preview tells the widget that shows it.
#pragma once

#include "core/event/GameEventArgs.h"
#include "engine/reflect/Enum.h"

namespace Modules {

NAMED_ENUM(UIPlayerCameraType, int32_t, None, Remote, Furthest, UltraFar);

/// The sender has fitted its camera.
struct SetUICharacterValueEventArgs : EventOf<SetUICharacterValueEventArgs> {
    UIPlayerCameraType CameraType = UIPlayerCameraType::None;
    FIELDS(CameraType)
};

}  // namespace Modules
