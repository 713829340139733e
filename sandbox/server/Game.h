/// The game server without its sockets: the store, the sessions, the clock and the features' handlers.
/// A feature's file needs only this header and its messages.
#pragma once

#include <typeindex>

#include "engine/base/Random.h"
#include "net/MsgMap.h"
#include "sandbox/server/AsideWork.h"
#include "sandbox/server/Session.h"

namespace Sandbox {

/// Everything here runs on one thread, the one that steps the server, but for the work that it puts aside.
class Game : public Engine::Object {
public:
    Game(const Platform::Path& storeFile, double unixNow, Engine::Random random);
    ~Game() override;

    Store& GetStore() { return m_store; }
    Engine::Random& GetRandom() { return m_random; }

    /// A feature's live state, such as the open rooms: made on first use, from the game if it takes one, and not saved.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = m_states[typeid(T)];
        if constexpr (std::is_constructible_v<T, Game&>) {
            if (!state) state = std::make_shared<T>(*this);
        } else {
            if (!state) state = std::make_shared<T>();
        }
        return *static_cast<T*>(state.get());
    }

    /// Adds a role to the store, lets `describe` fill in what its creator chose, then runs the `NewRole` hooks.
    Role& CreateRole(std::string name, const std::function<void(Role&)>& describe = {});

    /// A session with no connection yet; one that never gets any is a simulated player.
    Session& OpenSession();
    /// Empty when the role is offline.
    Engine::Handle<Session> SessionOf(uint32_t roleId) const;
    /// The sessions that have entered the game.
    std::vector<Engine::Handle<Session>> Players() const;

    /// Seconds since 1970. The clock moves only when the server is stepped.
    double Now() const { return m_now; }
    uint32_t NowSeconds() const { return static_cast<uint32_t>(m_now); }
    /// Calls `action` that much later, unless its owner has gone.
    void After(double seconds, Engine::Action<> action);
    /// Moves the clock, runs the timers that are due and what follows work aside that has finished, saves the store
    /// now and then, and makes what they did durable.
    void Advance(double seconds);

    /// Runs `work` on a thread of its own, and then `done` on this one, in the first step after `work` has finished.
    /// `work` must touch nothing of the game: it takes copies of what it needs, and leaves its result where `done`
    /// finds it. False, and neither runs, when the threads already have as much waiting as they may: the caller refuses
    /// its request at once, as its own refusal for a busy server says.
    [[nodiscard]] bool RunAside(std::function<void()> work, Engine::Action<> done);
    /// Runs what follows the work aside that has finished.
    void RunFinishedWork();
    /// The pieces of work aside whose `done` has not yet run.
    size_t WorkAside() const { return m_afterAside.size(); }
    /// Whether work handed aside is still waiting or running, rather than finished.
    bool IsWorkingAside() const { return m_aside.IsBusy(); }

    /// Commits what the store's records were changed to since the last call, then calls `onDurable`. Each step of
    /// the server (the requests that its sockets had ready, its pages, its timers) ends with it, so that one wait for
    /// the disk serves all that the step answered. Throws when the store cannot commit.
    void MakeDurable();
    /// What was answered since the last call may go out now: the ports hold back what they are given to send until
    /// then.
    Engine::CallbackList<> onDurable;

    /// Lets a test answer a request its own way, or not at all.
    template <class Msg>
    void Intercept(std::function<void(Session&, const Msg&)> handler) {
        m_handlers.requests.insert_or_assign(Msg::kId, Handlers::EntryOf<Msg>(std::move(handler), false));
        m_msgMap.AddMsgConstructer(Msg::kId, &Msg::CreateMsg);
    }

    /// Lets a test answer a page its own way, as a server that keeps to none of the game's rules would.
    void InterceptPage(const std::string& path, Handlers::WebHandler handler) {
        m_handlers.Web(path, std::move(handler));
    }

    /// Decodes the requests that have handlers.
    const MsgMap& GetMsgMap() const { return m_msgMap; }
    bool HasPage(const std::string& path) const { return m_handlers.pages.contains(path); }
    /// The bytes of a form that the path takes: a page's own figure, or the web port's `otherwise`.
    size_t LargestBody(const std::string& path, size_t otherwise) const;
    /// `answer` is called once, now or later, with a reply of status 500 when the page fails.
    void ServePage(const std::string& path, const WebRequest& request, WebAnswer answer);
    /// The reply of a page that answers at once. Throws for one that answers later.
    WebReply ServePage(const std::string& path, const WebRequest& request);

private:
    friend class Session;

    void Dispatch(Session& session, const GameMsgBase& request);
    void RunEnterHooks(Session& session);
    void RunLeaveHooks(Session& session);
    /// What a handler did to the session's account or role through the session's own pointers is saved as well.
    void MarkChanged(Session& session);
    void SaveStore();

    Handlers m_handlers = Handlers::OfAllFeatures();
    MsgMap m_msgMap;
    Store m_store;
    Engine::Random m_random;
    double m_now;
    std::multimap<double, Engine::Action<>> m_timers;
    std::vector<std::unique_ptr<Session>> m_sessions;
    std::map<std::type_index, std::shared_ptr<void>> m_states;
    AsideWork m_aside{kAsideThreads, kMostWaitingAside};
    uint64_t m_lastAside = 0;
    std::map<uint64_t, Engine::Action<>> m_afterAside;

    /// Some 41 ms of a key's derivation each: what waits is answered within a second or so, or refused at once.
    static constexpr int kAsideThreads = 2;
    static constexpr size_t kMostWaitingAside = 32;
};

}  // namespace Sandbox
