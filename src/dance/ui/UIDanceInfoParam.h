/// What the round hands to the window that introduces the song and counts down.
#pragma once

#include "core/Game.h"
#include "engine/base/Callback.h"

namespace Modules::UI {

struct UIDanceInfoParam {
    /// Runs when the count-down ends.
    Action<> callback;
};

}  // namespace Modules::UI
