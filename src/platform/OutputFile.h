/// A file opened for writing at chosen offsets, with its contents kept.
#pragma once

#include "platform/Files.h"

namespace Platform {

/// Writes are unbuffered, so they survive the process being killed. Failures throw
/// `std::filesystem::filesystem_error`.
class OutputFile {
public:
    /// Creates the file and its folder when they are missing. Writing starts at offset 0.
    explicit OutputFile(Path path, FileAccess access = FileAccess::Shared);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Seek(int64_t offset);
    /// Returns the file's length.
    int64_t SeekToEnd();
    /// Cuts the file to `length` bytes, emptying it by default, and goes on writing at its new end.
    void Truncate(int64_t length = 0);
    void Write(ByteView bytes);
    /// Asks the disk to start taking these bytes, and returns at once, so that a file written as it arrives is mostly
    /// on the disk by the time it is whole and the `Sync` that follows has little left to wait for. It makes nothing
    /// durable on its own: only `Sync` does.
    void StartWriting(int64_t offset, int64_t length);
    /// Returns once the bytes are on the disk.
    void Sync();

private:
    [[noreturn]] void Fail(const char* what) const;

    Path m_path;
    int m_descriptor = -1;
};

}  // namespace Platform
