/// Hands a file's written bytes to the disk, and has the disk commit them, on a thread of its own, so that whoever
/// writes them goes on writing while the disk is busy: handing bytes over waits while the disk's queue is full, and a
/// commit until the disk has them all. A disk keeps what it is handed in a cache of its own until a sync commits it,
/// so a file synced only once it is whole waits at its end for the disk to commit all of it; committed as it arrives,
/// its last sync finds little left.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/OutputFile.h"

namespace Platform {

class DiskBeside {
public:
    /// The file must outlive it.
    explicit DiskBeside(OutputFile& file) : m_file(file) {}
    /// Waits for what is under way, and drops what was asked for that has not begun.
    ~DiskBeside();
    DiskBeside(const DiskBeside&) = delete;
    DiskBeside& operator=(const DiskBeside&) = delete;

    /// Asks for these bytes to be handed to the disk, as `OutputFile::StartWriting`, and returns at once.
    void Hand(int64_t offset, int64_t length);
    /// Asks for what has been written so far to be committed, after what was asked to be handed before, and returns
    /// at once.
    void Commit();
    /// Drops the commit asked for that has not begun, for the sync that follows, waits for what is under way and for
    /// the bytes asked to be handed over, and throws what the first commit that failed threw. The system tells of a
    /// failure to write only to the first sync after it, so a later sync of the same file would not learn of it.
    void Await();

private:
    struct Range {
        int64_t from = 0;
        int64_t to = 0;
    };

    bool IsAsked() const { return m_handed || m_commit; }
    /// Makes the change under the lock, and wakes the thread, which starts with the first thing asked.
    void Ask(const std::function<void()>& change);
    void Work(std::stop_token stop);

    OutputFile& m_file;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    /// What is to be handed over next: all that was asked for since the last time, in one.
    std::optional<Range> m_handed;
    bool m_commit = false;
    bool m_busy = false;
    std::exception_ptr m_failure;
    /// Last, so that it stops before the members that it uses go.
    std::jthread m_thread;
};

}  // namespace Platform
