/*
 * Writes '#' over the last 64 bytes of a file; one of 40 bytes is overwritten whole, from offset
 * 0.
 */
#include "tests/journeys/harness/Spoil.h"

#include "platform/OutputFile.h"

namespace Testing {

void Spoil(const Platform::Path& file) {
    constexpr int64_t kSpoilt = 64;
    Platform::OutputFile output(file);
    const int64_t length = output.SeekToEnd();
    output.Seek(std::max<int64_t>(length - kSpoilt, 0));
    output.Write(Platform::AsBytes(std::string(std::min(length, kSpoilt), '#')));
}

}  // namespace Testing
