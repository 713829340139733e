/// How a feature plugs into the sandbox: one registration in its own file, and no list to edit.
///
///     void OnHideVip(Session& session, const GameMsg_C2S_HideVip& request) {
///         session.GetRole().Section<VipSection>().hidden = request.m_bHideVIP;
///         session.Send<GameMsg_S2C_HideVipRes>(0);
///     }
///     const Feature kVip("vip", [](Handlers& on) {
///         on.Request(OnHideVip);
///         on.Enter(SendVipData);
///     });
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/MsgMap.h"

namespace Sandbox {

using namespace Modules::Network;

class Game;
class Session;
struct Role;

struct WebRequest {
    std::string clientAddress;
    /// The form's fields, files included.
    std::map<std::string, std::string> fields;
    /// Where the web server's own files are.
    std::filesystem::path siteFolder;

    /// Empty when the form lacks it.
    std::string Field(const std::string& name) const { return fields.contains(name) ? fields.at(name) : ""; }
};

struct WebReply {
    std::string body;
    int status = 200;
};

/// Takes a page's reply, once: from its handler at once, or later, as from the end of work put aside.
using WebAnswer = std::function<void(WebReply)>;

/// Hooks of one kind run by their turn, and within a turn by their feature's name.
/// A client needs its role before its bag and its bag before any other push; the room that it lands in comes last.
enum class Turn { First, Role, Bag, Normal, Last };

class Handlers {
public:
    template <class Msg>
    using Handler = void (*)(Session&, const Msg&);
    using WebHandler = WebReply (*)(Game&, const WebRequest&);
    using LaterWebHandler = void (*)(Game&, const WebRequest&, WebAnswer);

    /// A page's form, files included, is refused past this many bytes unless the page takes more, up to the largest.
    static constexpr size_t kLargestForm = 64 << 10;
    static constexpr size_t kLargestUpload = 16 << 20;

    struct Page {
        std::function<void(Game&, const WebRequest&, WebAnswer)> serve;
        size_t largestBody;
    };

    template <class... Args>
    using Hooks = std::multimap<Turn, void (*)(Args...)>;

    struct Entry {
        MsgConstruct construct;
        std::function<void(Session&, const GameMsgBase&)> handle;
        bool needsRole;
    };

    /// A request of a player who has entered the game. From anybody else it is an error.
    template <class Msg>
    void Request(Handler<Msg> handler) {
        Add(Msg::kId, EntryOf<Msg>(handler, true));
    }

    /// A request that needs no role, such as logging in.
    template <class Msg>
    void OpenRequest(Handler<Msg> handler) {
        Add(Msg::kId, EntryOf<Msg>(handler, false));
    }

    /// A GET or POST of that path on the web server. `largestBody`: the bytes of its form that it takes.
    void Web(const std::string& path, WebHandler handler, size_t largestBody = kLargestForm) {
        pages[path] = {[handler](Game& game, const WebRequest& request, const WebAnswer& answer) {
                           answer(handler(game, request));
                       },
                       largestBody};
    }
    /// The same, for a page that answers later, as one whose work goes aside (`Game::RunAside`).
    void WebLater(const std::string& path, LaterWebHandler handler, size_t largestBody = kLargestForm) {
        pages[path] = {handler, largestBody};
    }

    /// Once the store is loaded.
    void Start(void (*hook)(Game&), Turn turn = Turn::Normal) { onStart.emplace(turn, hook); }
    /// To give a new role, real or simulated, what it begins with.
    void NewRole(void (*hook)(Game&, Role&), Turn turn = Turn::Normal) { onNewRole.emplace(turn, hook); }
    /// To send the pushes that follow a login, the creation of a role and a line switch.
    void Enter(void (*hook)(Session&), Turn turn = Turn::Normal) { onEnter.emplace(turn, hook); }
    /// On logout or loss of the connection, while the session still has its role.
    void Leave(void (*hook)(Session&), Turn turn = Turn::Normal) { onLeave.emplace(turn, hook); }

    template <class Msg, class Function>
    static Entry EntryOf(Function function, bool needsRole) {
        const auto handle = [function](Session& session, const GameMsgBase& msg) {
            function(session, static_cast<const Msg&>(msg));
        };
        return {&Msg::CreateMsg, handle, needsRole};
    }

    /// Those of every feature in the program.
    static Handlers OfAllFeatures();

    /// Teaches the map to decode every request that has a handler.
    void RegMsgConstruct(MsgMap& msgMap) const;

private:
    friend class Game;

    void Add(uint16_t msgId, Entry entry);

    std::map<uint16_t, Entry> requests;
    std::map<std::string, Page> pages;
    Hooks<Game&> onStart;
    Hooks<Game&, Role&> onNewRole;
    Hooks<Session&> onEnter;
    Hooks<Session&> onLeave;
};

/// Define one at namespace scope.
struct Feature {
    Feature(const std::string& name, void (*install)(Handlers&));
};

}  // namespace Sandbox
