#include "tests/support/SyncLog.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace {

std::atomic<bool> g_noting = false;
std::mutex g_mutex;
std::condition_variable g_released;
std::vector<std::string> g_flushed;
std::function<bool(const std::string&)> g_held;

void Note(int descriptor) {
    if (!g_noting) return;
    std::error_code error;
    const std::filesystem::path link = "/proc/self/fd/" + std::to_string(descriptor);
    std::string path = std::filesystem::read_symlink(link, error).string();
    if (std::filesystem::is_directory(path, error)) path += "/";
    std::unique_lock lock(g_mutex);
    g_flushed.push_back(path);
    g_released.wait(lock, [&] { return !g_held || !g_held(path); });
}

}  // namespace

// These take the place of the C library's for the whole test program, and do what it does.
extern "C" int fsync(int descriptor) {
    Note(descriptor);
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor) {
    Note(descriptor);
    return static_cast<int>(syscall(SYS_fdatasync, descriptor));
}

namespace Testing {

SyncLog::SyncLog() {
    Take();
    g_noting = true;
}

SyncLog::~SyncLog() {
    Release();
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

std::vector<std::string> SyncLog::Take() {
    const std::scoped_lock lock(g_mutex);
    return std::exchange(g_flushed, {});
}

}  // namespace Testing
