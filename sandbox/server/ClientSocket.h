/// A client's socket on one of the sandbox's ports, with what is yet to be written to it and where it stands against
/// its port's policy. What may wait is bounded, as on a real server: a client that reads too slowly to keep up falls
/// behind, and its connection is dropped, rather than its queue taking the memory that every player's connection
/// shares.
#pragma once

#include <asio/ip/tcp.hpp>
#include <memory>

#include "platform/Bytes.h"
#include "sandbox/server/ConnectionPolicy.h"

namespace Sandbox {

class ClientSocket : public std::enable_shared_from_this<ClientSocket> {
public:
    /// Opened at `now`, on the server's clock.
    ClientSocket(asio::ip::tcp::socket socket, const ConnectionPolicy& policy, double now);

    asio::ip::tcp::socket& Socket() { return m_socket; }
    /// Its owner tells it of each read and of the login, and closes it once it has gone past the policy.
    ConnectionWatch& Watch() { return m_watch; }

    /// Queues the bytes and starts writing them. False, and nothing is queued from now on, once they would take what
    /// waits past the policy's limit: the client has fallen behind, and its owner drops it.
    bool Write(Platform::ByteView bytes);
    bool HasFallenBehind() const { return m_behind; }
    /// Ends the sending direction once what was queued has gone out; the client still may send.
    void EndAfterWritten();
    /// At once, with whatever waits.
    void Close();

    size_t Waiting() const { return m_queued.size() + m_writing.size(); }
    bool IsWriting() const { return !m_writing.empty(); }

private:
    void Flush();

    asio::ip::tcp::socket m_socket;
    ConnectionWatch m_watch;
    Platform::Bytes m_queued;
    Platform::Bytes m_writing;
    bool m_ending = false;
    bool m_behind = false;
};

}  // namespace Sandbox
