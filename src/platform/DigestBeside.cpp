/*
 * Feeds one MD5 stream from two threads by turns: a large piece goes through `m_piece` and
 * `m_busy` to a worker, a small one straight in. The mutex guards only that handover. The stream
 * itself has no lock, so the previous `Digesting` must be gone before the next `Begin` or
 * `Digest`.
 */
#include "platform/DigestBeside.h"

namespace Platform {
namespace {

/// Below this, handing the piece over and waiting for it costs about what digesting it beside would save.
constexpr size_t kHandedOverFrom = 256 << 10;

}  // namespace

DigestBeside::~DigestBeside() {
    Await();
}

DigestBeside::Digesting DigestBeside::Begin(ByteView piece) {
    if (piece.size() < kHandedOverFrom) {
        m_stream.Add(piece);
        return Digesting(*this);
    }
    if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { DigestPieces(stop); });
    {
        const std::scoped_lock lock(m_mutex);
        m_piece = piece;
        m_busy = true;
    }
    m_changed.notify_all();
    return Digesting(*this);
}

Md5Digest DigestBeside::Digest() const {
    if (m_failure) std::rethrow_exception(m_failure);
    return m_stream.Digest();
}

void DigestBeside::Await() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy; });
}

void DigestBeside::DigestPieces(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_busy; })) {
        const ByteView piece = m_piece;
        lock.unlock();
        std::exception_ptr failure;
        try {
            m_stream.Add(piece);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // The first failure is kept for `Digest` to throw. `m_busy` falls even then, or `Await`
        // would never return.
        if (failure && !m_failure) m_failure = failure;
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace Platform
