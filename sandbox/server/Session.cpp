/*
 * Passes a player's requests to the game one after another, queueing them while earlier work holds
 * the session. Each hold is a count in m_holds that one Resume gives back, and Resume then drains
 * the queue. Close leaves the role, drops the queue, tells the listeners and retires the object.
 */
#include "sandbox/server/Session.h"

#include "engine/base/Log.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

Role& Session::GetRole() const {
    if (!m_role) Engine::Fail("the session has not entered the game");
    return *m_role;
}

void Session::Request(const GameMsgBase& request) {
    if (!IsAlive()) return;
    // A request passed by reference may not outlive the call, so it cannot be queued and is logged
    // instead.
    if (IsWaiting()) return Complain(fmt::format("request {} while the session waits", request.MsgId()));
    m_game.Dispatch(*this, request);
}

void Session::Request(std::shared_ptr<const GameMsgBase> request) {
    if (!IsAlive()) return;
    if (!IsWaiting()) return m_game.Dispatch(*this, *request);
    if (m_waiting.size() >= kMostWaitingRequests) {
        Engine::Log::Warning("Sandbox, a client that sent {} requests while it waited is dropped", m_waiting.size());
        return Close();
    }
    m_waiting.push_back(std::move(request));
}

void Session::Complain(std::string_view line) {
    m_complaints.Note(m_game.Now(), line);
}

void Session::Resume() {
    --m_holds;
    // All three conditions are asked again for each request, since handling one may close the
    // session or hold it anew.
    while (IsAlive() && !IsWaiting() && !m_waiting.empty()) {
        const std::shared_ptr<const GameMsgBase> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_game.Dispatch(*this, *next);
    }
}

void Session::Pause(double seconds, std::function<void(Session&)> then) {
    Hold();
    AfterDelay(seconds, [this, then = std::move(then)] {
        then(*this);
        Resume();
    });
}

void Session::AfterDelay(double delay, std::function<void()> then) {
    // Without a delay, `then` runs inside this call, before the caller goes on.
    if (delay <= 0) return then();
    m_game.After(delay, Engine::Bind(this, std::move(then)));
}

void Session::RunAside(std::function<void()> work, std::function<void()> then, const std::function<void()>& refused) {
    if (!m_game.RunAside(std::move(work), Engine::Bind(this, std::move(then)))) refused();
}

bool Session::RunAsideEvenIfGone(std::function<void()> work, std::function<void(Session*)> then) {
    return m_game.RunAside(std::move(work),
                           Engine::Bind(&m_game, [session = Engine::Handle<Session>(this), then = std::move(then)] {
                               then(session.Get());
                               if (session) session->Resume();
                           }));
}

void Session::Enter(Role& role) {
    Leave();
    // The other session's leave hooks finish before this one takes the role and runs its enter
    // hooks.
    if (const auto other = m_game.SessionOf(role.id)) other->Close();
    m_role = &role;
    m_game.RunEnterHooks(*this);
}

void Session::Leave() {
    if (!m_role || m_leaving) return;
    // A hook that calls Leave again returns at once, and the role stays readable until the hooks
    // are done.
    m_leaving = true;
    m_game.RunLeaveHooks(*this);
    m_leaving = false;
    m_role = nullptr;
}

void Session::Close() {
    if (!IsAlive()) return;
    Leave();
    m_waiting.clear();
    // Faults still counted would go untold once the session is gone.
    m_complaints.Flush();
    onClose();
    onSend.Clear();
    Retire();
}

}  // namespace Sandbox
