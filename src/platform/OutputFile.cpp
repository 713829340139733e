/*
 * Wraps a file descriptor for positioned writing and turns failed system calls into exceptions,
 * except in `StartWriting` and on closing. The constructor either yields an open descriptor or
 * throws, so the other methods need not test it.
 */
#include "platform/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {

OutputFile::OutputFile(Path path, FileAccess access) : m_path(std::move(path)) {
    if (m_path.has_parent_path()) std::filesystem::create_directories(m_path.parent_path());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // Without O_TRUNC the old contents stay. The mode counts only when the file is created.
    m_descriptor = open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, mode);
    if (m_descriptor < 0) Fail("cannot open for writing");
}

OutputFile::~OutputFile() {
    close(m_descriptor);
}

void OutputFile::Seek(int64_t offset) {
    if (lseek(m_descriptor, offset, SEEK_SET) < 0) Fail("cannot seek");
}

int64_t OutputFile::SeekToEnd() {
    const off_t length = lseek(m_descriptor, 0, SEEK_END);
    if (length < 0) Fail("cannot seek");
    return length;
}

void OutputFile::Truncate(int64_t length) {
    if (ftruncate(m_descriptor, length) != 0) Fail("cannot truncate");
    // ftruncate leaves the offset alone; writing on from beyond the new end would leave a gap of
    // zeros.
    Seek(length);
}

void OutputFile::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("cannot write");
        // A write may take fewer bytes than asked: 60 of 100 leaves 40 for the next round.
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
}

void OutputFile::StartWriting(int64_t offset, int64_t length) {
    // Only a head start: a failure to write shows in the sync, which asks for the same bytes again.
    sync_file_range(m_descriptor, offset, length, SYNC_FILE_RANGE_WRITE);
}

void OutputFile::Sync() {
    if (fdatasync(m_descriptor) != 0) Fail("cannot flush");
}

void OutputFile::Fail(const char* what) const {
    // Reads errno first, before another call can change it.
    const std::error_code error(errno, std::generic_category());
    throw std::filesystem::filesystem_error(what, m_path, error);
}

}  // namespace Platform
