/// An append-only file of records beside a state file, for changes that must survive a crash from the moment they are
/// answered, long before the state that they change is written whole again. A record is one line; the last line of a
/// process killed while writing may be cut short, and is then no record.
///
///     journal.Append(change);                  // each change of a step
///     journal.Sync();                          // once for all of them, before any is answered
///     Platform::WriteAtomically(state, all);   // now and then, with what the records hold
///     journal.Clear();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace Platform {
class OutputFile;
}

namespace Sandbox {

class Journal {
public:
    /// Reads the file, if there is one, but writes nothing until asked to. With no file, nothing is kept.
    explicit Journal(Platform::Path file);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const Platform::Path& File() const { return m_file; }
    /// What the file held when it was read, oldest first, without a last line that was cut short.
    std::vector<std::string> TakeRecords() { return std::move(m_records); }
    /// Whether the file ended in a line cut short, which the next write drops.
    bool WasTorn() const { return m_torn; }

    /// Takes a record, which holds no line break, for the next `Sync`.
    void Append(std::string_view record);
    bool HasUnsynced() const { return !m_unsynced.empty(); }
    /// Writes the records taken since the last call and returns once they are on the disk: one wait for all of them.
    /// Throws `std::filesystem::filesystem_error` when it cannot; the file then holds none of them, and the next call
    /// tries them again.
    void Sync();
    /// Empties the file, once what it held is kept elsewhere. Records not yet synced wait for the next `Sync`.
    void Clear();

private:
    Platform::OutputFile& Output();

    Platform::Path m_file;
    std::vector<std::string> m_records;
    bool m_torn = false;
    /// Where the last whole record ends.
    int64_t m_length = 0;
    std::string m_unsynced;
    std::unique_ptr<Platform::OutputFile> m_output;
    /// A write failed part of the way, so the file may end in a part of a record.
    bool m_failed = false;
};

}  // namespace Sandbox
