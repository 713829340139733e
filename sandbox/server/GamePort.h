/// The game server's sockets: each client that connects becomes a session of the game.
#pragma once

#include <chrono>

#include "platform/Bytes.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

class GamePort {
public:
    /// What has passed over one connection, in bytes.
    struct Traffic {
        uint64_t sent = 0;
        uint64_t received = 0;
        /// The server has hung up and waits for the client to notice.
        bool closing = false;
    };

    /// Listens on `wantedPort` of the loopback address, or on a free one when that is taken or none is given.
    explicit GamePort(Game& game, int wantedPort = 0);
    ~GamePort();

    int Port() const;
    /// Serves what is ready, after waiting up to `patience` for something to be.
    void Poll(std::chrono::milliseconds patience = {});

    /// Hears each request that came over a socket, before it is handled.
    std::function<void(std::shared_ptr<const GameMsgBase>)> onRequest;

    size_t ConnectionCount() const { return m_connections.size(); }
    /// Summed over the open connections.
    Traffic TotalTraffic() const;

    /// Sends bytes as they are to every client, whether or not they are frames.
    void SendRaw(Platform::ByteView bytes);
    /// Hangs up on every client once what was sent has gone out. What is held back is lost, as on a real network.
    void DropConnections();
    /// Keeps what the game sends on every connection from going out until `ReleaseReplies`, as a slow network would.
    /// Held bytes do not count as sent.
    void HoldReplies();
    void ReleaseReplies();
    bool HoldsReplies() const { return m_holdsReplies; }

private:
    class Connection;
    struct Listener;

    void Accept();

    Game& m_game;
    std::unique_ptr<Listener> m_listener;
    std::vector<std::shared_ptr<Connection>> m_connections;
    bool m_holdsReplies = false;
};

}  // namespace Sandbox
