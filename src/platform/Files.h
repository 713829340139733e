/// Whole-file reading and writing, and checks for names that come from outside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace Platform {

using Path = std::filesystem::path;

enum class FileAccess { Shared, OwnerOnly };

/// Empty when the file is missing or cannot be read.
std::optional<Bytes> ReadBytes(const Path& file);
std::optional<std::string> ReadText(const Path& file);

/// Replaces the file in one step, creating its folder: a crash leaves the old contents or the new, never a mix, and
/// once it returns the new contents survive a power loss. Throws `std::filesystem::filesystem_error`.
void WriteAtomically(const Path& file, ByteView contents, FileAccess access = FileAccess::Shared);
void WriteAtomically(const Path& file, std::string_view contents, FileAccess access = FileAccess::Shared);

/// Replaces `to` with a copy of `from`, creating its folder, and gives the owner write permission on it whatever
/// `from` allows. The bytes move inside the kernel, which shares them where the file system can. A failure may leave
/// part of `to`. Throws `std::filesystem::filesystem_error`. Gives the length of the copy.
int64_t CopyFile(const Path& from, const Path& to);

/// Returns once the folder's entries are on the disk, so that a file renamed or created in it is found there after a
/// power loss. Throws `std::filesystem::filesystem_error`.
void SyncFolder(const Path& folder);

/// Empty unless the path names a regular file.
std::optional<int64_t> FileSize(const Path& file);
inline bool FileExists(const Path& file) {
    return FileSize(file).has_value();
}

/// What tells one state of a file from another: writing the file changes it, and so does another file taking its
/// place.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    /// The last change of the file's contents or entry, in nanoseconds.
    int64_t changed = 0;
    auto operator<=>(const FileStamp&) const = default;
};

/// Empty unless the path names a regular file.
std::optional<FileStamp> StampOf(const Path& file);

/// One path segment: not empty, not "." or "..", and free of separators and control characters.
bool IsPlainFileName(std::string_view name);

/// Plain names joined by "/", so that the path cannot leave the folder that it is appended to.
bool IsSafeRelativePath(std::string_view path);

std::string_view WithoutByteOrderMark(std::string_view text);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace Platform
