/// What the local player's client system tells the login and reads of it as the role arrives, and what the player's
/// photos read of the session: whether the player is in, the line, the game server and the web session. The login
/// says once, as the program starts, where they are told and read, so the player names no feature.
#pragma once

#include <cstdint>
#include <string>

namespace Modules::LoginView {

/// Until it is given, nothing is told, and the player reads as on no server with no session.
struct Source {
    void (*setLogined)(bool logined) = nullptr;
    /// Counted from 0.
    void (*setCurrentLine)(int32_t line) = nullptr;
    /// Asks the server for its lines, which the login keeps.
    void (*askServerLines)() = nullptr;
    const std::string& (*webSession)() = nullptr;
    /// 0 before a server is chosen.
    uint32_t (*currentServerID)() = nullptr;
};

void ReadFrom(const Source& source);

void SetLogined(bool logined);
void SetCurrentLine(int32_t line);
void AskServerLines();
const std::string& WebSession();
uint32_t CurrentServerID();

}  // namespace Modules::LoginView
