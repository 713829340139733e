/// What a feature does at a step of a scene's loading, registered beside the feature's own code:
///
///     const SceneStepHook kHook = SceneStepHook::On(SceneStep::Loaded, ShowWaitingNotice);
#pragma once

#include "engine/base/Hooks.h"

namespace Modules {

enum class SceneStep {
    /// The player is in another room, whose scene is about to be entered.
    RoomEntered,
    /// A scene has finished loading, and the player is about to be let in.
    Loaded,
    /// The waiting room's own windows are up.
    WaitingRoomReady,
    /// The player is in the capital with the guide finished, and the capital has asked nothing of them.
    CapitalReady,
    /// The player is in the capital, and the guide is not finished: the guide takes over.
    GuideDue,
};

using SceneStepHook = Engine::Hooks<SceneStep>;

}  // namespace Modules
