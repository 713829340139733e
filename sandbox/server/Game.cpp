/*
 * Carries requests, pages, timers and finished work aside to the features' handlers under guards,
 * so that one that fails does not stop the next. Construction teaches the message map its
 * requests, runs the start hooks and saves, which also sets the first save timer. From then on
 * `Advance` moves the clock and runs what is due, while `Dispatch` and `ServePage` take what comes
 * from clients. Changes are marked on the account and role, and `MakeDurable` commits them before
 * anything waiting on `onDurable` goes out.
 */
#include "sandbox/server/Game.h"

#include "engine/base/Log.h"

namespace Sandbox {
namespace {

constexpr double kSaveInterval = 2;

// Each hook has a guard of its own, and all of them get the same objects by reference, so a later
// turn sees what an earlier one changed.
template <class Hooks, class... Args>
void Run(const Hooks& hooks, Args&... args) {
    for (const auto& [turn, hook] : hooks) Engine::Guarded("Sandbox hook", [&] { hook(args...); });
}

}  // namespace

Game::Game(const Platform::Path& storeFile, double unixNow, Engine::Random random)
    : m_store(storeFile), m_random(random), m_now(unixNow) {
    m_handlers.RegMsgConstruct(m_msgMap);
    Run(m_handlers.onStart, *this);
    SaveStore();
}

Game::~Game() {
    // Closed before the last save, so that whatever closing them changes in the store is saved
    // too.
    for (const auto& player : Players()) {
        if (player) player->Close();
    }
    SaveStore();
}

Role& Game::CreateRole(std::string name, const std::function<void(Role&)>& describe) {
    Role& role = m_store.AddRole(std::move(name));
    if (describe) describe(role);
    Run(m_handlers.onNewRole, *this, role);
    return role;
}

Session& Game::OpenSession() {
    return *m_sessions.emplace_back(std::make_unique<Session>(*this));
}

Engine::Handle<Session> Game::SessionOf(uint32_t roleId) const {
    for (const auto& session : m_sessions) {
        if (session->HasRole() && session->GetRole().id == roleId) return *session;
    }
    return nullptr;
}

std::vector<Engine::Handle<Session>> Game::Players() const {
    std::vector<Engine::Handle<Session>> players;
    for (const auto& session : m_sessions) {
        if (session->HasRole()) players.emplace_back(*session);
    }
    return players;
}

void Game::After(double seconds, Engine::Action<> action) {
    m_timers.emplace(m_now + seconds, std::move(action));
}

bool Game::RunAside(std::function<void()> work, Engine::Action<> done) {
    const uint64_t number = ++m_lastAside;
    // Filed before the work is posted, so that each number that `TakeFinished` returns has its
    // action here. A refusal takes it out again, and `WorkAside` does not count it.
    m_afterAside.emplace(number, std::move(done));
    if (m_aside.Post(number, std::move(work))) return true;
    m_afterAside.erase(number);
    return false;
}

void Game::RunFinishedWork() {
    for (const uint64_t number : m_aside.TakeFinished()) {
        const auto found = m_afterAside.find(number);
        const Engine::Action<> done = std::move(found->second);
        // Erased before it runs, so that an action that puts more work aside finds the map without
        // its own entry.
        m_afterAside.erase(found);
        Engine::Guarded("Sandbox work aside", done);
    }
}

void Game::Advance(double seconds) {
    RunFinishedWork();
    m_now += seconds;
    // Taken out first, so that a timer that sets itself again waits for the next step.
    const auto firstLater = m_timers.upper_bound(m_now);
    // A timer due exactly now is taken too: set at 100 for 2 seconds later, it has the key 102 and
    // runs in the step that brings the clock to 102.
    const std::vector<std::pair<double, Engine::Action<>>> due(m_timers.begin(), firstLater);
    m_timers.erase(m_timers.begin(), firstLater);
    for (const auto& [time, action] : due) Engine::Guarded("Sandbox timer", action);
    // After the timers, so that one that closes a session does not destroy it while still using
    // it.
    std::erase_if(m_sessions, [](const auto& session) { return !session->IsAlive(); });
    MakeDurable();
}

void Game::MakeDurable() {
    // When the commit throws, `onDurable` is not called, so no reply goes out for a change that
    // was not kept.
    m_store.Commit();
    onDurable();
}

size_t Game::LargestBody(const std::string& path, size_t otherwise) const {
    const auto found = m_handlers.pages.find(path);
    return found == m_handlers.pages.end() ? otherwise : found->second.largestBody;
}

void Game::ServePage(const std::string& path, const WebRequest& request, WebAnswer answer) {
    // Shared by every copy of `once`, so a page that answers and then fails does not send a second
    // reply of 500.
    const auto answered = std::make_shared<bool>(false);
    const WebAnswer once = [answered, answer = std::move(answer)](WebReply reply) {
        if (!std::exchange(*answered, true)) answer(std::move(reply));
    };
    if (!Engine::Guarded("Sandbox page " + path, [&] { m_handlers.pages.at(path).serve(*this, request, once); })) {
        once({.status = 500});
    }
}

WebReply Game::ServePage(const std::string& path, const WebRequest& request) {
    const auto reply = std::make_shared<std::optional<WebReply>>();
    ServePage(path, request, [reply](WebReply answer) { *reply = std::move(answer); });
    if (!*reply) Engine::Fail("the page {} answers later", path);
    return **reply;
}

void Game::Dispatch(Session& session, const GameMsgBase& request) {
    const auto found = m_handlers.requests.find(request.MsgId());
    if (found == m_handlers.requests.end())
        return session.Complain(fmt::format("no handler for request {}", request.MsgId()));
    // A copy, because a test's handler may replace itself.
    const Handlers::Entry entry = found->second;
    if (entry.needsRole && !session.HasRole()) {
        return session.Complain(fmt::format("request {} from a client that has not entered the game", request.MsgId()));
    }
    Engine::Guarded(fmt::format("Sandbox request {}", request.MsgId()), [&] { entry.handle(session, request); });
    MarkChanged(session);
}

void Game::RunEnterHooks(Session& session) {
    Run(m_handlers.onEnter, session);
    MarkChanged(session);
}

void Game::RunLeaveHooks(Session& session) {
    Run(m_handlers.onLeave, session);
    MarkChanged(session);
}

void Game::MarkChanged(Session& session) {
    if (session.account) session.account->MarkChanged();
    if (session.HasRole()) session.GetRole().MarkChanged();
}

void Game::SaveStore() {
    Engine::Guarded("Sandbox store", [&] { m_store.Save(); });
    // Outside the guard, so a save that fails is tried again.
    After(kSaveInterval, Engine::Bind(this, &Game::SaveStore));
}

}  // namespace Sandbox
