/// The moments of a session that reach every feature: logging out, a lost connection, a line switch, a restart. The
/// code that brings one about fires it; a feature that must react registers a handler beside its own code:
///
///     const LifecycleHook kHook = LifecycleHook::On(Lifecycle::Restart, LeaveTheService);
#pragma once

#include "engine/base/Hooks.h"

namespace Modules {

enum class Lifecycle {
    /// The player asked to log out; the connection closes next.
    LogOut,
    /// The connection went, asked for or not, before the player is told.
    ConnectionLost,
    /// The server moved the player to another line, and the client systems have been replaced.
    LineSwitch,
    /// The game is about to start over at the login.
    Restart,
};

using LifecycleHook = Engine::Hooks<Lifecycle>;

}  // namespace Modules
