/// The events of the local role's photos. Both are fired once the photo server has answered.
#pragma once

#include <memory>

#include "core/event/GameEventArgs.h"

namespace Engine {
class Texture;
}

namespace Modules::Event {

struct OnDeletePhotoEventArgs : EventOf<OnDeletePhotoEventArgs> {
    int32_t PhotoIndex = 0;
    FIELDS(PhotoIndex)
};

struct OnUpdatePhotoListEventArgs : EventOf<OnUpdatePhotoListEventArgs> {
    int32_t PhotoIndex = 0;
    FIELDS(PhotoIndex)
    /// Not a field: a picture is nothing to copy or to show a script.
    std::shared_ptr<Engine::Texture> Tx;
};

}  // namespace Modules::Event
