/// What a feature does at a step of a scene's loading, registered beside the feature's own code:
///
///     const SceneStepHook kHook = SceneStepHook::On(SceneStep::Loaded, ShowWaitingNotice);
#pragma once

namespace Modules {

enum class SceneStep {
    /// A scene has finished loading, and the player is about to be let in.
    Loaded,
    /// The waiting room's own windows are up.
    WaitingRoomReady,
    /// The player is in the capital with the guide finished, and the capital has asked nothing of them.
    CapitalReady,
};

class SceneStepHook {
public:
    using Handler = void (*)();

    static SceneStepHook On(SceneStep step, Handler handler);

    /// Runs every handler of `step`. One handler that throws does not keep the others from running.
    static void Fire(SceneStep step);

private:
    SceneStepHook() = default;
};

}  // namespace Modules
