/// What the updater shows the player.
#pragma once

#include <string>

#include "engine/base/Callback.h"

class IUpdater {
public:
    /// The button of a box.
    enum class MsgEventId : int32_t { Ok, No };
    using BoxCallback = Engine::Action<MsgEventId>;

    virtual void OnStart() = 0;
    virtual void OnMessage(const std::string& message) = 0;
    /// Full from 1 up.
    virtual void OnProgress(float progress) = 0;
    virtual void OnClear() = 0;
    virtual void OnMessageBox(const std::string& content, const std::string& ok, const std::string& no,
                              BoxCallback complete) = 0;

protected:
    ~IUpdater() = default;
};
