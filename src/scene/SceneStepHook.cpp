/*
 * Keeps handlers by scene step and runs those of a step in the order in which they were
 * registered.
 */
#include "scene/SceneStepHook.h"

#include <map>
#include <vector>

#include "engine/base/Error.h"

namespace Modules {
namespace {

// Built on first use, so registrations made before `main` find it ready.
auto& Handlers() {
    static std::map<SceneStep, std::vector<SceneStepHook::Handler>> handlers;
    return handlers;
}

}  // namespace

SceneStepHook SceneStepHook::On(SceneStep step, Handler handler) {
    Handlers()[step].push_back(handler);
    return {};
}

void SceneStepHook::Fire(SceneStep step) {
    const auto found = Handlers().find(step);
    if (found == Handlers().end()) return;
    for (const Handler handler : found->second) Engine::Guarded("SceneStepHook", handler);
}

}  // namespace Modules
