/*
 * Keeps one handler for each request and forwards to it, with both null until Answer sets them
 * together.
 */
#include "core/module/GameRestart.h"

#include "engine/base/Log.h"

namespace Modules {
namespace {

GameRestart::Handler s_restart = nullptr;
GameRestart::Handler s_reconnect = nullptr;

void Run(GameRestart::Handler handler, const char* what) {
    // Returning the log call's void result leaves the function here, so a null handler is never
    // called.
    if (handler == nullptr) return Engine::Log::Error("Nothing answers the request to {}", what);
    handler();
}

}  // namespace

void GameRestart::Answer(Handler restart, Handler reconnect) {
    s_restart = restart;
    s_reconnect = reconnect;
}

void GameRestart::Restart() {
    Run(s_restart, "restart the game");
}

void GameRestart::Reconnect() {
    Run(s_reconnect, "reconnect");
}

}  // namespace Modules
