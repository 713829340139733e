/// An append-only file of records beside a state file, for changes that must survive a crash from the moment they are
/// answered, long before the state that they change is written whole again. A record is one line; the last line of a
/// process killed while writing may be cut short, and is then no record.
///
/// Each line begins with the record's number, which goes on from one emptying of the file to the next, so that a
/// record missing from the middle, or one that the state holds and that came back, is known for what it is. The state
/// keeps the number of the last record that it holds.
///
///     journal.Append(change);                  // each change of a step
///     journal.Sync();                          // once for all of them, before any is answered
///     Platform::WriteAtomically(state, all);   // now and then, with what the records hold and journal.LastNumber()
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
    /// What the file held when it was read after the record numbered `held`, which the state already holds, oldest
    /// first, without a last line that was cut short; the next record appended follows the last of them, or `held`.
    /// Records of a file written before records were numbered come first, as they stand. Throws `Engine::Error` when
    /// a record is missing before one that the file holds.
    std::vector<std::string> TakeRecords(uint64_t held = 0);
    /// The number of the last record appended, or read.
    uint64_t LastNumber() const { return m_lastNumber; }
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

    struct Line {
        /// 0 in a file written before records were numbered.
        uint64_t number = 0;
        std::string record;
    };

    Platform::Path m_file;
    std::vector<Line> m_lines;
    uint64_t m_lastNumber = 0;
    bool m_torn = false;
    /// Where the last whole record ends.
    int64_t m_length = 0;
    std::string m_unsynced;
    std::unique_ptr<Platform::OutputFile> m_output;
    /// A write failed part of the way, so the file may end in a part of a record.
    bool m_failed = false;
};

}  // namespace Sandbox
