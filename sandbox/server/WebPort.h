/// The update and photo servers: a folder's files, with ranges, and the features' pages.
#pragma once

#include <optional>

#include "sandbox/server/ConnectionPolicy.h"
#include "sandbox/server/Game.h"
#include "sandbox/server/Handlers.h"

namespace Sandbox {

/// The ways in which real servers let a download down.
enum class WebFault {
    ErrorPage,     ///< Status 503, with a body.
    IgnoreRange,   ///< The whole file under status 200.
    CutHalfway,    ///< Half of what was asked for, then the connection closes.
    StallHalfway,  ///< Half of what was asked for, then silence.
    Surplus,       ///< More bytes than the file has.
    Garbled,       ///< As many bytes as asked for, but each one altered.
};

/// Files are served by threads of their own; pages wait for `Poll`, so that they may use the game.
class WebPort {
public:
    struct Visit {
        std::string path;
        std::optional<int64_t> rangeFrom;
    };

    static constexpr int kAlways = -1;

    /// A request's headers and form are all in within ten seconds of connecting, and no read of them waits more than
    /// half of that; a form is no larger than its page takes. The web port has no login, and writes what it answers as
    /// it is read.
    static constexpr ConnectionPolicy kPolicy{.requestPatience = 10, .mostUnread = Handlers::kLargestForm};

    /// Listens on `wantedPort` of the loopback address, or on a free one when that is taken or none is given.
    WebPort(Game& game, Platform::Path folder, int gamePort, int wantedPort = 0,
            const ConnectionPolicy& policy = kPolicy);
    ~WebPort();

    int Port() const;
    void Poll();
    /// Serves another folder's files from now on.
    void ServeFolder(Platform::Path folder);

    /// The next `times` requests whose path ends in `pathEnd` meet the fault. Faults are used up in the order given.
    void Misbehave(std::string pathEnd, WebFault fault, int times = 1);
    void Behave();
    /// The requests since the last call.
    std::vector<Visit> TakeVisits();

private:
    class Server;
    std::unique_ptr<Server> m_server;
};

}  // namespace Sandbox
