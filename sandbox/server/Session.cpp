#include "sandbox/server/Session.h"

#include "sandbox/server/Game.h"

namespace Sandbox {

Role& Session::GetRole() const {
    if (!m_role) Engine::Fail("the session has not entered the game");
    return *m_role;
}

void Session::Request(const GameMsgBase& request) {
    if (IsAlive()) m_game.Dispatch(*this, request);
}

void Session::Enter(Role& role) {
    Leave();
    if (const auto other = m_game.SessionOf(role.id)) other->Close();
    m_role = &role;
    m_game.RunEnterHooks(*this);
}

void Session::Leave() {
    if (!m_role || m_leaving) return;
    m_leaving = true;
    m_game.RunLeaveHooks(*this);
    m_leaving = false;
    m_role = nullptr;
}

void Session::Close() {
    if (!IsAlive()) return;
    Leave();
    onClose();
    onSend.Clear();
    Retire();
}

}  // namespace Sandbox
