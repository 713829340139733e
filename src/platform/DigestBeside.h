/// An MD5 digest that takes large pieces on a thread of its own, so that whoever hands a piece over can do something
/// else with the same bytes meanwhile, such as write them: a download's thread then takes about as long as the slower
/// of the two, not as both.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/Crypto.h"

namespace Platform {

class DigestBeside {
public:
    DigestBeside() = default;
    /// Waits for the piece under way.
    ~DigestBeside();
    DigestBeside(const DigestBeside&) = delete;
    DigestBeside& operator=(const DigestBeside&) = delete;

    /// While it lives, its piece is digested on the other thread; it returns once the piece is in the digest.
    class Digesting {
    public:
        explicit Digesting(DigestBeside& digest) : m_digest(digest) {}
        ~Digesting() { m_digest.Await(); }
        Digesting(const Digesting&) = delete;
        Digesting& operator=(const Digesting&) = delete;

    private:
        DigestBeside& m_digest;
    };

    /// Starts digesting the piece, which must stay as it is until the `Digesting` has gone. Pieces are digested in
    /// the order given, one at a time. A small piece is digested at once, on the calling thread, which is quicker
    /// than handing it over; the other thread starts with the first large piece.
    [[nodiscard]] Digesting Begin(ByteView piece);
    /// As `Md5Stream`; only while no piece is under way. `Digest` throws what digesting a piece beside threw.
    bool AddFile(const std::filesystem::path& file, int64_t length) { return m_stream.AddFile(file, length); }
    Md5Digest Digest() const;

private:
    void Await();
    void DigestPieces(std::stop_token stop);

    Md5Stream m_stream;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    /// The piece under way, until it is in the digest.
    ByteView m_piece;
    bool m_busy = false;
    std::exception_ptr m_failure;
    /// Last, so that it stops before the members that it uses go.
    std::jthread m_thread;
};

}  // namespace Platform
