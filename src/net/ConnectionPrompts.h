/// What the connection shows the player and asks of the login. The login hands it down as the program starts; until
/// then nothing is shown, and the player counts as neither logged in nor logging out, with no login window open.
#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Modules::Network {

struct ConnectionPrompts {
    /// Returns the prompts that were used until now.
    static ConnectionPrompts Use(const ConnectionPrompts& prompts);
    static const ConnectionPrompts& Current();

    bool (*isLogined)() = [] { return false; };
    /// The player asked to log out, so a loss of the connection is no accident.
    bool (*isSendLogout)() = [] { return false; };
    bool (*isLoginWindowOpen)() = [] { return false; };
    /// The wait mask is counted; `hideImmediate` clears the count.
    void (*showMsgWait)(bool isShow, bool hideImmediate) = [](bool, bool) {};
    void (*showMessageBox)(const std::string& content) = [](const std::string&) {};
    void (*showSystemMessageBox)(const std::string& content, Engine::Action<> ok) = [](const std::string&,
                                                                                       Engine::Action<>) {};
    void (*showMessageTips)(const std::string& content) = [](const std::string&) {};
    void (*hideLoadingWnd)() = [] {};
};

}  // namespace Modules::Network
