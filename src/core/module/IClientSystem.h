/// The state and requests of one feature. All client systems are replaced on a reconnect and on a line switch, so
/// look one up through `Clients()` when it is needed and never keep it.
#pragma once

#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Modules::Client {

/// Creating a system has no effect beyond its own members.
class IClientSystem : public Object {
    REFLECTED(IClientSystem, Object)

    /// All systems exist by now; those later in the order have not had their own `Init`.
    virtual void Init();
    /// Registers server pushes and subscribes to events.
    virtual void RegisterMessage();
    virtual void RemoveMessage();
    virtual void Clear();
    virtual void Update();
};

}  // namespace Modules::Client
