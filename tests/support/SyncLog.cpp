/*
 * Replaces the program's fsync and fdatasync with versions that pass through Note before they
 * reach the kernel. Note records the path and the unwritten bytes, waits while a test holds that
 * path, and then decides whether the flush fails. The state is global because the C functions have
 * no object to ask, so two SyncLogs alive at once would share one list, and the end of either
 * would stop the noting.
 */
#include "tests/support/SyncLog.h"

#include <linux/types.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace {

std::atomic<bool> g_noting = false;
std::mutex g_mutex;
std::condition_variable g_released;
std::vector<Testing::SyncLog::Flush> g_flushed;
std::function<bool(const std::string&)> g_held;
std::function<bool(const std::string&)> g_failing;

// The kernel's count of a file's pages in its cache, by state. Its number is the same on every architecture.
constexpr long kCacheStat = 451;
struct CacheStatRange {
    __u64 offset = 0;
    __u64 length = 0;  // 0: to the end of the file
};
struct CacheStat {
    __u64 cached = 0;
    __u64 dirty = 0;
    __u64 writeback = 0;
    __u64 evicted = 0;
    __u64 recentlyEvicted = 0;
};

std::optional<int64_t> UnwrittenBytes(int descriptor) {
    CacheStatRange whole;
    CacheStat pages;
    if (syscall(kCacheStat, descriptor, &whole, &pages, 0) != 0) return std::nullopt;
    // The kernel counts whole pages, so a single changed byte counts as a full page: with pages of
    // 4096 bytes, 3 dirty ones give 12288.
    return static_cast<int64_t>(pages.dirty) * sysconf(_SC_PAGESIZE);
}

/// Whether the flush is to fail.
bool Note(int descriptor) {
    if (!g_noting) return false;
    std::error_code error;
    const std::filesystem::path link = "/proc/self/fd/" + std::to_string(descriptor);
    std::string path = std::filesystem::read_symlink(link, error).string();
    const bool folder = std::filesystem::is_directory(path, error);
    if (folder) path += "/";
    const std::optional<int64_t> unwritten = folder ? std::nullopt : UnwrittenBytes(descriptor);
    std::unique_lock lock(g_mutex);
    g_flushed.push_back({path, unwritten});
    // The flush is noted before it waits, so a test can see a held flush in the list. Waiting
    // gives up the mutex, but the predicates run under it and must not call back into SyncLog.
    g_released.wait(lock, [&] { return !g_held || !g_held(path); });
    if (!g_failing || !g_failing(path)) return false;
    // Cleared before returning, so one request fails one flush.
    g_failing = nullptr;
    return true;
}

int Sync(int descriptor, long call) {
    if (!Note(descriptor)) return static_cast<int>(syscall(call, descriptor));
    // A failing flush never reaches the kernel; the caller sees only -1 and EIO.
    errno = EIO;
    return -1;
}

}  // namespace

// These take the place of the C library's for the whole test program, and do what it does.
extern "C" int fsync(int descriptor) {
    return Sync(descriptor, SYS_fsync);
}

extern "C" int fdatasync(int descriptor) {
    return Sync(descriptor, SYS_fdatasync);
}

namespace Testing {

SyncLog::SyncLog() {
    // Drops what an earlier log left behind, before noting starts.
    Take();
    g_noting = true;
}

SyncLog::~SyncLog() {
    Release();
    FailNext(nullptr);
    g_noting = false;
}

void SyncLog::Hold(std::function<bool(const std::string& path)> which) {
    const std::scoped_lock lock(g_mutex);
    g_held = std::move(which);
}

void SyncLog::Release() {
    {
        const std::scoped_lock lock(g_mutex);
        g_held = nullptr;
    }
    g_released.notify_all();
}

void SyncLog::FailNext(std::function<bool(const std::string& path)> which) {
    const std::scoped_lock lock(g_mutex);
    g_failing = std::move(which);
}

std::vector<std::string> SyncLog::Take() {
    std::vector<std::string> paths;
    for (Flush& flush : TakeFlushes()) paths.push_back(std::move(flush.path));
    return paths;
}

std::vector<SyncLog::Flush> SyncLog::TakeFlushes() {
    const std::scoped_lock lock(g_mutex);
    return std::exchange(g_flushed, {});
}

}  // namespace Testing
