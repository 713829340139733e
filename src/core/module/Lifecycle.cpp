/*
 * Keeps a list of handlers for each moment and runs them in order of registration, each under its
 * own guard.
 */
#include "core/module/Lifecycle.h"

#include <map>
#include <vector>

#include "engine/base/Error.h"

namespace Modules {
namespace {

// Made on first use, since hooks may register from static initialisers before this file's own have
// run.
auto& Handlers() {
    static std::map<Lifecycle, std::vector<LifecycleHook::Handler>> handlers;
    return handlers;
}

}  // namespace

LifecycleHook LifecycleHook::On(Lifecycle moment, Handler handler) {
    Handlers()[moment].push_back(handler);
    return {};
}

void LifecycleHook::Fire(Lifecycle moment) {
    const auto found = Handlers().find(moment);
    if (found == Handlers().end()) return;
    for (const Handler handler : found->second) Engine::Guarded("Lifecycle", handler);
}

}  // namespace Modules
