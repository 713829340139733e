/// Work that would hold up the game's thread, such as deriving a key from a password or decoding a picture, done on
/// threads of its own. The game's thread hands a piece of work over and later takes back the numbers of those that have
/// finished. What may wait is bounded: once that much waits, more is refused at once, and its request with it, rather
/// than every request after it waiting longer and longer behind a flood.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Sandbox {

class AsideWork {
public:
    /// `mostWaiting`: the pieces that may wait for a thread, those running apart.
    AsideWork(int threads, size_t mostWaiting);
    /// Waits for the work that has begun; what has not is dropped.
    ~AsideWork();

    /// `work` must touch nothing that the game's thread uses, other than what it alone is given. False, and the work
    /// is dropped, when as much as may wait already waits.
    [[nodiscard]] bool Post(uint64_t number, std::function<void()> work);
    /// The numbers of the work that has finished since the last call, in the order it finished.
    std::vector<uint64_t> TakeFinished();
    /// Whether any work waits or runs.
    bool IsBusy() const;

private:
    void Serve();

    const size_t m_mostWaiting;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::pair<uint64_t, std::function<void()>>> m_waiting;
    std::vector<uint64_t> m_finished;
    int m_running = 0;
    bool m_stopping = false;
    std::vector<std::jthread> m_threads;
};

}  // namespace Sandbox
