/// The persistent host for routines that belong to no node. A reconnect or a restart stops them all.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Common {

class AppCoroutine final : public Component {
public:
    /// Created on first use: `AppCoroutine::Coroutine().StartRoutine(Load())`.
    static AppCoroutine& Coroutine();

private:
    static inline Handle<AppCoroutine> mInstance;
};

}  // namespace Common
