/// One player's stay on the game server: a real client's connection, or a simulated player with none.
#pragma once

#include "engine/base/CallbackList.h"
#include "sandbox/server/Handlers.h"
#include "sandbox/server/Store.h"

namespace Sandbox {

/// Hold one by `Handle`, and bind its timers to it: both end when it closes.
class Session : public Engine::Object {
public:
    explicit Session(Game& game) : m_game(game) {}

    /// Set by whoever logs the session in.
    Account* account = nullptr;
    /// Counted from 0.
    int32_t line = 0;
    /// Given with the accepted login: the photo server takes uploads and deletions of this player's only with it.
    std::string webSession;
    /// Hears what is sent to this player. A simulated player answers from a timer, not from inside the call.
    Engine::CallbackList<const GameMsgBase&> onSend;
    Engine::CallbackList<> onClose;

    Game& GetGame() const { return m_game; }
    bool HasRole() const { return m_role != nullptr; }
    /// Throws before `Enter`.
    Role& GetRole() const;

    void Send(const GameMsgBase& message) { onSend(message); }
    /// Takes the message's fields, in order.
    template <class Msg, class... Values>
    void Send(Values&&... values) {
        Send(Msg::Of(std::forward<Values>(values)...));
    }

    /// Handles a request as this player's. Simulated players act through it, and so obey the same rules.
    void Request(const GameMsgBase& request);

    /// Plays the role from now on, closing any other session of it, and runs the features' `Enter` hooks.
    void Enter(Role& role);
    /// Runs the `Leave` hooks and gives up the role. The connection stays.
    void Leave();
    /// Leaves, and ends the connection once what was sent has gone out.
    void Close();

private:
    Game& m_game;
    Role* m_role = nullptr;
    bool m_leaving = false;
};

}  // namespace Sandbox
