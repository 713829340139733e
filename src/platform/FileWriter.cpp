/*
 * A write joins `m_queue`, and a thread started on demand drains it and ends. `m_writing` is set
 * and cleared under the mutex, so a write either is seen by the running thread or starts a new
 * one. Files are written and outcomes called without the lock, so an outcome may itself call
 * `Write`.
 */
#include "platform/FileWriter.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Platform {

FileWriter::~FileWriter() {
    Wait();
    if (m_thread.joinable()) m_thread.join();
}

void FileWriter::Write(Path file, std::string contents, FileAccess access, Outcome outcome) {
    std::thread ended;
    {
        std::scoped_lock lock(m_mutex);
        std::erase_if(m_queue, [&](const Job& queued) { return queued.file == file; });
        m_queue.push_back({std::move(file), std::move(contents), access, std::move(outcome)});
        if (std::exchange(m_writing, true)) return;
        // The thread of the writes before has emptied the queue, and has ended or is about to.
        ended = std::move(m_thread);
        m_thread = std::thread([this] { WriteWhatIsQueued(); });
    }
    // Moved out first because assigning to or destroying a joinable `std::thread` ends the
    // process. It is never the calling thread: an outcome's write finds `m_writing` set and
    // returns above.
    if (ended.joinable()) ended.join();
}

void FileWriter::Wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_writing; });
}

void FileWriter::WriteWhatIsQueued() {
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty()) {
        const Job job = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        Make(job);
        lock.lock();
    }
    m_writing = false;
    m_idle.notify_all();
}

void FileWriter::Make(const Job& job) {
    // What an outcome throws would end the process from this thread.
    const auto tell = [&](const std::exception* error) {
        if (job.outcome) Engine::Guarded("FileWriter", [&] { job.outcome(job.file, error); });
    };
    try {
        WriteAtomically(job.file, job.contents, job.access);
    } catch (const std::exception& error) {
        return tell(&error);
    }
    tell(nullptr);
}

}  // namespace Platform
