/// The whole sandbox: game, update and photo server, on loopback ports that it keeps beside its store. Its owner steps
/// it, so its clock can follow a test's as well as the wall's.
#pragma once

#include <memory>
#include <optional>

#include "data/TableSet.h"
#include "sandbox/messaging/SimulatedTalk.h"
#include "sandbox/server/GamePort.h"
#include "sandbox/server/WebPort.h"

namespace Sandbox {

class MessagingMembership;
class MessagingPort;

/// The system's clock, in seconds since 1970. A server's own clock starts there, unless told otherwise.
double UnixNow();
/// Noon of the system clock's day, in seconds since 1970: where a test's server starts its clock, so that the game time
/// a test lets pass crosses midnight only where the test means it to, whatever the hour it runs at.
double NoonToday();

struct ServerOptions {
    /// What the content builder wrote: "package" and "server".
    Platform::Path contentFolder;
    /// With none, nothing outlives the server, and it listens on free ports; with one, the ports it chose are kept
    /// beside it (as "<store's name>.ports.json") and taken again on the next start while they are free.
    Platform::Path storeFile;
    Engine::Random random;
    /// Seconds since 1970 that the game's clock starts at; with none, it starts at the system's time.
    std::optional<double> clockStart;
    /// What the web port allows each connection, which runs on the system's clock whatever the game's.
    ConnectionPolicy webPolicy = WebPort::kPolicy;
};

class Server {
public:
    explicit Server(const ServerOptions& options);
    ~Server();

    /// Calls `work` with the game while the server's own tables are the current ones, as they are for its handlers.
    template <class Work>
    decltype(auto) Run(Work work) {
        const Common::TableSet::Scope use(m_tables);
        return work(*m_game);
    }

    /// Hangs up on every client. Their leave hooks read the server's own tables, which are in force for it even while
    /// no client in this process has loaded any.
    void DropConnections() {
        Run([this](Game&) { m_sockets->DropConnections(); });
    }

    /// For what reads no table.
    Game& GetGame() { return *m_game; }
    GamePort& Sockets() { return *m_sockets; }
    WebPort& Web() { return *m_web; }
    /// The messaging and voice provider's stand-in.
    MessagingPort& Messaging() { return *m_messaging; }

    /// Writes the package's configuration with this server's address in it, for a client to start with.
    void WritePackageConfig(const Platform::Path& file) const;

    /// Serves what is ready, after waiting up to `patience` for a socket to be.
    void Poll(std::chrono::milliseconds patience = {});
    void Advance(double seconds);

private:
    Platform::Path m_contentFolder;
    Common::TableSet m_tables;
    // Optional only so that they can begin and end with the tables in force.
    std::optional<Game> m_game;
    std::optional<GamePort> m_sockets;
    std::optional<WebPort> m_web;
    std::unique_ptr<MessagingMembership> m_membership;
    // Held apart, so that what includes this need not read the messaging's JSON.
    std::unique_ptr<MessagingPort> m_messaging;
    std::optional<SimulatedTalk> m_talk;
};

}  // namespace Sandbox
