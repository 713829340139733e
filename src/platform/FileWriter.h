/// Writes whole files on a thread of its own, so that a frame never waits for the disk to take them.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Files.h"

namespace Platform {

/// Each write replaces its file as `WriteAtomically` does, and the writes are made one at a time, in the order they
/// were asked for. A write of a path whose last write is still queued, not begun, takes that one's place at the back of
/// the queue, so the older contents are never written. The destructor waits for everything queued: nothing given to it
/// is lost at exit.
class FileWriter {
public:
    /// Called on the writer's thread once a write has been made: with what it threw, or null when the file is written.
    /// A write that was replaced before it began has none.
    using Outcome = std::function<void(const Path& file, const std::exception* error)>;

    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Queues the write and returns. A failure is told to `outcome` alone.
    void Write(Path file, std::string contents, FileAccess access, Outcome outcome);

    /// Returns once nothing is queued and no write is under way. Any thread may call it but the writer's own, from an
    /// outcome, which would wait for itself.
    void Wait();

private:
    struct Job {
        Path file;
        std::string contents;
        FileAccess access;
        Outcome outcome;
    };

    void WriteWhatIsQueued();
    static void Make(const Job& job);

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    /// From the write that finds the writer idle until its thread has emptied the queue.
    bool m_writing = false;
    std::thread m_thread;
};

}  // namespace Platform
