/*
 * Rounds an offset down to its block and copies from what `BlockAt` returns, while a read that
 * crosses a block's edge goes straight to `ReadFromFile`. Each use stamps its block from a running
 * count, and the lowest stamp picks the block to replace.
 */
#include "engine/text/FontFileReads.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace Engine {

unsigned long FontFileReads::Read(unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (offset >= m_size || count == 0) return 0;
    const unsigned long start = offset / kBlockSize * kBlockSize;
    // At offset 4000 the block has 96 bytes left, so a read of 100 bypasses the blocks.
    if (count > kBlockSize - (offset - start)) return ReadFromFile(offset, buffer, count);
    const Block& block = BlockAt(start);
    const unsigned long within = offset - start;
    // A block that was read short may end before the offset; the test keeps the subtraction from
    // wrapping.
    const unsigned long served = within < block.size ? std::min(count, block.size - within) : 0;
    std::copy_n(block.bytes.data() + within, served, buffer);
    return served;
}

unsigned long FontFileReads::ReadFromFile(unsigned long offset, unsigned char* buffer, unsigned long count) const {
    unsigned long done = 0;
    while (done < count) {
        const ssize_t read = pread(m_descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        // Zero is the end of the file; on an error too, the bytes read so far still count.
        if (read <= 0) break;
        done += static_cast<unsigned long>(read);
    }
    return done;
}

// In place of the one used longest ago.
const FontFileReads::Block& FontFileReads::BlockAt(unsigned long start) {
    // Blocks not yet filled carry stamp 0, below every stamp given out, so they go first.
    Block* oldest = &m_blocks.front();
    for (Block& block : m_blocks) {
        if (block.start == start) {
            block.lastUse = ++m_uses;
            return block;
        }
        if (block.lastUse < oldest->lastUse) oldest = &block;
    }
    const unsigned long wanted = std::min(kBlockSize, m_size - start);
    oldest->size = ReadFromFile(start, oldest->bytes.data(), wanted);
    // A block read short is not kept, so that the next read of it tries the file again.
    oldest->start = oldest->size == wanted ? start : kNoBlock;
    oldest->lastUse = ++m_uses;
    return *oldest;
}

}  // namespace Engine
