/*
 * Sends bytes to a client without blocking, through two buffers. `Write` appends to `m_queued`;
 * `Flush` swaps that into `m_writing` and starts a write, whose handler flushes again until
 * nothing is queued.
 */
#include "sandbox/server/ClientSocket.h"

#include <asio/write.hpp>

namespace Sandbox {

using asio::ip::tcp;

ClientSocket::ClientSocket(tcp::socket socket, const ConnectionPolicy& policy, double now)
    : m_socket(std::move(socket)), m_watch(policy, now) {
    asio::error_code ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
}

bool ClientSocket::Write(Platform::ByteView bytes) {
    if (m_behind) return false;
    if (Waiting() + bytes.size() > m_watch.Policy().mostUnwritten) {
        m_behind = true;
        m_queued = {};
        return false;
    }
    m_queued.insert(m_queued.end(), bytes.begin(), bytes.end());
    Flush();
    return true;
}

void ClientSocket::EndAfterWritten() {
    // If a write is under way, its handler's `Flush` does the shutdown once the queue has run
    // empty.
    m_ending = true;
    Flush();
}

void ClientSocket::Close() {
    asio::error_code ignored;
    m_socket.close(ignored);
}

void ClientSocket::Flush() {
    if (IsWriting()) return;
    if (m_queued.empty()) {
        // Only this direction: closing with requests unread would reset the connection and lose the last replies.
        asio::error_code ignored;
        if (m_ending) m_socket.shutdown(tcp::socket::shutdown_send, ignored);
        return;
    }
    m_writing.swap(m_queued);
    // The buffer only refers to `m_writing`, which must stay untouched until the handler runs; the
    // captured pointer keeps it alive.
    asio::async_write(m_socket, asio::buffer(m_writing), [self = shared_from_this()](asio::error_code error, size_t) {
        self->m_writing.clear();
        if (!error) self->Flush();
    });
}

}  // namespace Sandbox
