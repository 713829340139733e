/*
 * Reads, replaces, copies and stamps files, and checks names before they become paths. Readers
 * answer failure with an empty optional, while the functions that write throw. Replacement goes
 * through a scratch file that is synced, renamed over the target and then made durable by syncing
 * the folder. `CopyFile` instead writes the target in place, in the kernel where it can and
 * through a buffer otherwise.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fstream>

#include "platform/OutputFile.h"

namespace Platform {
namespace {

template <class Buffer>
std::optional<Buffer> ReadWhole(const Path& file) {
    const auto size = FileSize(file);
    if (!size) return std::nullopt;
    Buffer contents(static_cast<size_t>(*size), 0);
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since it was measured fails here; one that grew is cut at the measured
    // size. An empty file gives an empty buffer, not none.
    if (!stream.read(reinterpret_cast<char*>(contents.data()), *size)) return std::nullopt;
    return contents;
}

/// Beside the target, because a rename is atomic only within one file system.
Path ScratchFileFor(const Path& file) {
    static std::atomic<unsigned> serial = 0;
    // The process id keeps processes apart and the counter keeps threads apart: `save.4711-0.tmp`,
    // then `save.4711-1.tmp`.
    return file.string() + "." + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".tmp";
}

[[noreturn]] void Fail(const char* what, const Path& file) {
    // Must directly follow the failed call, as anything between could change `errno`.
    throw std::filesystem::filesystem_error(what, file, std::error_code(errno, std::generic_category()));
}

struct Descriptor {
    int value = -1;
    ~Descriptor() {
        if (value >= 0) close(value);
    }
};

/// Through a buffer, for two files between which the kernel cannot copy. Counts the bytes written in `copied`.
bool CopyThroughBuffer(int from, int to, int64_t& copied) {
    std::array<std::byte, 64 * 1024> buffer;
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return read == 0;
        copied += read;
        // A write may take only part: after 40000 of 65536 bytes, the next step starts at 40000
        // with 25536 left.
        for (ssize_t written = 0; written < read;) {
            const ssize_t step = write(to, buffer.data() + written, static_cast<size_t>(read - written));
            if (step < 0 && errno == EINTR) continue;
            if (step < 0) return false;
            written += step;
        }
    }
}

}  // namespace

std::optional<Bytes> ReadBytes(const Path& file) {
    return ReadWhole<Bytes>(file);
}

std::optional<std::string> ReadText(const Path& file) {
    return ReadWhole<std::string>(file);
}

void WriteAtomically(const Path& file, ByteView contents, FileAccess access) {
    const Path scratch = ScratchFileFor(file);
    try {
        OutputFile output(scratch, access);
        output.Truncate();
        output.Write(contents);
        // Before the rename, or a power loss could leave the new name on contents that never
        // reached the disk.
        output.Sync();
        std::filesystem::rename(scratch, file);
    } catch (const std::filesystem::filesystem_error&) {
        std::error_code ignored;
        std::filesystem::remove(scratch, ignored);
        throw;
    }
    // If this throws, the new file is already in place, though not surely durable.
    SyncFolder(file.parent_path());
}

void WriteAtomically(const Path& file, std::string_view contents, FileAccess access) {
    WriteAtomically(file, AsBytes(contents), access);
}

int64_t CopyFile(const Path& from, const Path& to) {
    const Descriptor source{open(from.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status {};
    if (source.value < 0 || fstat(source.value, &status) != 0) Fail("cannot open for reading", from);
    if (!S_ISREG(status.st_mode)) {
        // No system call has failed here, so `Fail` needs an error set for it.
        errno = EINVAL;
        Fail("cannot copy what is not a file", from);
    }
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    Descriptor target{open(to.c_str(), kFlags, S_IRUSR | S_IWUSR)};
    if (target.value < 0 && errno == ENOENT && to.has_parent_path()) {
        std::filesystem::create_directories(to.parent_path());
        target.value = open(to.c_str(), kFlags, S_IRUSR | S_IWUSR);
    }
    // `fchmod` ignores the umask: a source of mode 0444 gives 0644.
    if (target.value < 0 || fchmod(target.value, (status.st_mode & 07777) | S_IWUSR) != 0)
        Fail("cannot open for writing", to);

    constexpr size_t kStep = size_t{1} << 30;
    // From the start of both, since the target was emptied.
    int64_t length = 0;
    for (;;) {
        // Null offsets make the kernel advance both descriptors, which lets the buffered copy
        // carry on after a partial one.
        const ssize_t copied = copy_file_range(source.value, nullptr, target.value, nullptr, kStep, 0);
        if (copied == 0) return length;
        if (copied > 0) length += copied;
        if (copied > 0 || errno == EINTR) continue;
        // Between file systems, or on one that cannot: the offsets are where the kernel left them.
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) break;
        Fail("cannot copy", to);
    }
    if (!CopyThroughBuffer(source.value, target.value, length)) Fail("cannot copy", to);
    return length;
}

void SyncFolder(const Path& folder) {
    // A bare file name has an empty parent, meaning the working directory.
    const Path path = folder.empty() ? Path(".") : folder;
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    // Taken before `close`, which may overwrite `errno`.
    const std::error_code error(errno, std::generic_category());
    if (descriptor >= 0) close(descriptor);
    if (!synced) throw std::filesystem::filesystem_error("cannot flush the folder", path, error);
}

std::optional<int64_t> FileSize(const Path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return static_cast<int64_t>(size);
}

std::optional<FileStamp> StampOf(const Path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    constexpr int64_t kNanoseconds = 1'000'000'000;
    return FileStamp{.device = status.st_dev,
                     .inode = status.st_ino,
                     .size = status.st_size,
                     .changed = status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec};
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Unsigned, or the bytes of UTF-8 letters could be negative and count as control characters.
    return std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; });
}

bool IsSafeRelativePath(std::string_view path) {
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        // `a/b.png` passes; `/a` and `a//b` fail here on an empty segment, and `a/` fails on the
        // last check.
        if (!IsPlainFileName(path.substr(0, slash))) return false;
        path.remove_prefix(slash + 1);
    }
    return IsPlainFileName(path);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace Platform
