/// One player's stay on the game server: a real client's connection, or a simulated player with none.
#pragma once

#include <deque>

#include "engine/base/CallbackList.h"
#include "sandbox/server/Handlers.h"
#include "sandbox/server/LogThrottle.h"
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
    /// Logins refused on this connection since its last accepted one.
    uint32_t failedLogins = 0;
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
    /// The same, or kept until the requests before it are done, while the session waits for work of theirs.
    void Request(std::shared_ptr<const GameMsgBase> request);

    /// Runs `work` on a thread of its own after `delay` seconds, and then `done` with its result on the game's. Until
    /// then, the session's later requests wait, in order, so that its replies keep theirs, while every other session
    /// is served. `work` must touch nothing of the game. When the threads have as much waiting as they may, `busy`
    /// runs instead of both, at the time `work` would have been handed over, to refuse the request.
    template <class Result>
    void Await(double delay, std::function<Result()> work, std::function<void(Session&, const Result&)> done,
               std::function<void(Session&)> busy) {
        Hold();
        const auto result = std::make_shared<Result>();
        AfterDelay(delay, [this, result, work = std::move(work), done = std::move(done), busy = std::move(busy)] {
            RunAside([result, work] { *result = work(); },
                     [this, result, done] {
                         done(*this, *result);
                         Resume();
                     },
                     [this, busy] {
                         busy(*this);
                         Resume();
                     });
        });
    }
    /// The same, at once, but `done` runs even once the session has gone, with null in its place: for what the server
    /// takes on as soon as it is asked, such as a new account, of which only the answer belongs to the session.
    template <class Result>
    void AwaitEvenIfGone(std::function<Result()> work, std::function<void(Session*, const Result&)> done,
                         std::function<void(Session&)> busy) {
        Hold();
        const auto result = std::make_shared<Result>();
        if (RunAsideEvenIfGone([result, work] { *result = work(); },
                               [result, done](Session* session) { done(session, *result); })) {
            return;
        }
        busy(*this);
        Resume();
    }
    /// Runs `then` after `seconds`, and until then the session's later requests wait, as they do for `Await`.
    void Pause(double seconds, std::function<void(Session&)> then);
    /// Whether the session's requests wait.
    bool IsWaiting() const { return m_holds > 0; }

    /// Logs what the client sent that cannot be handled, as an error: the first as it comes, and those after it as a
    /// count, at most a line a second.
    void Complain(std::string_view line);

    /// Plays the role from now on, closing any other session of it, and runs the features' `Enter` hooks.
    void Enter(Role& role);
    /// Runs the `Leave` hooks and gives up the role. The connection stays.
    void Leave();
    /// Leaves, and ends the connection once what was sent has gone out.
    void Close();

private:
    /// A session that has sent more than this while it waited is dropped: no client asks so much in one moment.
    static constexpr size_t kMostWaitingRequests = 256;

    void Hold() { ++m_holds; }
    void Resume();
    void AfterDelay(double delay, std::function<void()> then);
    void RunAside(std::function<void()> work, std::function<void()> then, const std::function<void()>& refused);
    bool RunAsideEvenIfGone(std::function<void()> work, std::function<void(Session*)> then);

    Game& m_game;
    Role* m_role = nullptr;
    bool m_leaving = false;
    int m_holds = 0;
    std::deque<std::shared_ptr<const GameMsgBase>> m_waiting;
    LogThrottle m_complaints;
};

}  // namespace Sandbox
