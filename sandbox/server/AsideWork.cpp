/*
 * Runs posted work on a fixed set of threads that share one queue. `Post` adds a numbered piece, a
 * thread in `Serve` takes the oldest and runs it with the lock released, and `TakeFinished`
 * empties the list of finished numbers.
 */
#include "sandbox/server/AsideWork.h"

#include "engine/base/Error.h"

namespace Sandbox {

AsideWork::AsideWork(int threads, size_t mostWaiting) : m_mostWaiting(mostWaiting) {
    for (int thread = 0; thread < threads; ++thread) m_threads.emplace_back([this] { Serve(); });
}

AsideWork::~AsideWork() {
    {
        const std::scoped_lock hold(m_lock);
        m_stopping = true;
        m_waiting.clear();
    }
    m_wake.notify_all();
    // Joins the threads, with the lock already released: a running one needs it to record its
    // piece and see `m_stopping`.
    m_threads.clear();
}

bool AsideWork::Post(uint64_t number, std::function<void()> work) {
    {
        const std::scoped_lock hold(m_lock);
        if (m_waiting.size() >= m_mostWaiting) return false;
        m_waiting.emplace_back(number, std::move(work));
    }
    m_wake.notify_one();
    return true;
}

std::vector<uint64_t> AsideWork::TakeFinished() {
    std::vector<uint64_t> finished;
    const std::scoped_lock hold(m_lock);
    finished.swap(m_finished);
    return finished;
}

bool AsideWork::IsBusy() const {
    const std::scoped_lock hold(m_lock);
    return !m_waiting.empty() || m_running > 0;
}

void AsideWork::Serve() {
    std::unique_lock hold(m_lock);
    while (true) {
        m_wake.wait(hold, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping) return;
        auto [number, work] = std::move(m_waiting.front());
        m_waiting.pop_front();
        ++m_running;
        hold.unlock();
        Engine::Guarded("Sandbox work aside", work);
        hold.lock();
        // Both change under one hold of the lock, so once `IsBusy` gives false, the number is
        // there to take.
        --m_running;
        m_finished.push_back(number);
    }
}

}  // namespace Sandbox
