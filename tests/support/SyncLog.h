/// Notes what the process flushes to the disk, for the tests of what must survive a power loss.
#pragma once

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
};

}  // namespace Testing
