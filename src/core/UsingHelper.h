/// Brackets a block of code with an action at its start and one at its end.
#pragma once

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/base/Error.h"

namespace Common {

class UsingHelper {
public:
    UsingHelper(const Action<>& onEnter, Action<> onDispose) : mOnDispose(std::move(onDispose)) { onEnter(); }
    ~UsingHelper() {
        Guarded("UsingHelper Dispose", [this] { Dispose(); });
    }
    UsingHelper(const UsingHelper&) = delete;
    UsingHelper& operator=(const UsingHelper&) = delete;

    /// Ends the bracket early. The action runs once at most.
    void Dispose() { std::exchange(mOnDispose, nullptr)(); }

private:
    Action<> mOnDispose;
};

}  // namespace Common
