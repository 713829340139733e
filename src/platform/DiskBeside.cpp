/*
 * Collects requests in `m_handed` and `m_commit`, which a single worker takes together. It carries
 * them out without the lock, so callers can go on asking meanwhile. `m_busy` covers that unlocked
 * stretch for `Await`.
 */
#include "platform/DiskBeside.h"

#include <algorithm>
#include <utility>

namespace Platform {

DiskBeside::~DiskBeside() {
    const std::scoped_lock lock(m_mutex);
    // A stopped wait still returns true while something is asked, so without this the worker would
    // carry it out before ending.
    m_handed.reset();
    m_commit = false;
}

void DiskBeside::Hand(int64_t offset, int64_t length) {
    const Range asked{offset, offset + length};
    Ask([&] {
        // One range spans both requests and any gap: 0 to 100 and 300 to 400 become 0 to 400.
        m_handed = m_handed ? Range{std::min(m_handed->from, asked.from), std::max(m_handed->to, asked.to)} : asked;
    });
}

void DiskBeside::Commit() {
    Ask([&] { m_commit = true; });
}

void DiskBeside::Ask(const std::function<void()>& change) {
    if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { Work(stop); });
    {
        const std::scoped_lock lock(m_mutex);
        change();
    }
    m_changed.notify_all();
}

void DiskBeside::Await() {
    std::unique_lock lock(m_mutex);
    m_commit = false;
    m_changed.wait(lock, [this] { return !m_handed && !m_busy; });
    // Not cleared, so each later call throws it again.
    if (m_failure) std::rethrow_exception(m_failure);
}

void DiskBeside::Work(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return IsAsked(); })) {
        const std::optional<Range> handed = std::exchange(m_handed, std::nullopt);
        const bool commit = std::exchange(m_commit, false);
        m_busy = true;
        lock.unlock();
        if (handed) m_file.StartWriting(handed->from, handed->to - handed->from);
        std::exception_ptr failure;
        try {
            if (commit) m_file.Sync();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !m_failure) m_failure = failure;
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace Platform
