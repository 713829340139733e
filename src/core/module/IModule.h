/// A long-lived piece of the client that the module host starts, ticks and clears.
#pragma once

#include "core/Game.h"
#include "engine/base/Object.h"

namespace Modules {

class IModule : public Object {
public:
    virtual void Start() = 0;
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Clear() = 0;
};

}  // namespace Modules
