/// Notes what the process flushes to the disk, for the tests of what must survive a power loss.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// While one lives, every `fsync` and `fdatasync` of the process is noted with the path of what it flushed, as the
/// file's name is at that moment; a folder's path ends with "/".
class SyncLog {
public:
    SyncLog();
    ~SyncLog();
    SyncLog(const SyncLog&) = delete;
    SyncLog& operator=(const SyncLog&) = delete;

    /// What was flushed since the last call, in order.
    std::vector<std::string> Take();

    struct Flush {
        std::string path;
        /// The bytes of the file that were still waiting to be written when the flush began, as the kernel counts
        /// them; none for a folder, or where the kernel cannot say.
        std::optional<int64_t> unwritten;
    };
    /// The same, with what each flush found left to write.
    std::vector<Flush> TakeFlushes();

    /// Until `Release`, or its end, a flush of a path that `which` picks waits, as on a disk that is slow to answer.
    void Hold(std::function<bool(const std::string& path)> which);
    void Release();

    /// The next flush of a path that `which` picks fails, as on a disk that lost what it was handed. The system tells
    /// of such a loss once, so the flushes after it succeed.
    void FailNext(std::function<bool(const std::string& path)> which);
};

}  // namespace Testing
