/// The game's start-over and its reconnect, which the application carries out and the code below it asks for. The
/// application answers as it starts, so the code that asks names no part of it:
///
///     GameRestart::Restart();
#pragma once

namespace Modules {

class GameRestart {
public:
    using Handler = void (*)();

    /// Who carries out the requests from now on; until it is set, a request is logged and nothing happens.
    static void Answer(Handler restart, Handler reconnect);

    /// Asks for the game to start over at the login.
    static void Restart();
    /// Asks for the connection and the client systems to be rebuilt, and the player logged in again.
    static void Reconnect();
};

}  // namespace Modules
