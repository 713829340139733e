/// Reads a font file for FreeType a few bytes at a time, the way FreeType asks for it, with few calls to the system.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace Engine {

/// A face reads its file as it needs it, rather than mapping it: a Chinese face's outlines lie all over a file of many
/// megabytes, and every character drawn from a mapping kept the pages around it resident for as long as the face was
/// open, though its picture was already on the glyph sheet. FreeType reads each offset of a glyph's entry, and the
/// entry, by a call of its own, and those lie in a few places of the file that the next glyphs mostly read again. So
/// the last few blocks read are kept, and a read that falls in one is served from it. A read that spans blocks takes
/// just its bytes from where they lie.
class FontFileReads {
public:
    static constexpr unsigned long kBlockSize = 4096;
    static constexpr size_t kBlocks = 8;

    /// Of an open file of `size` bytes, which the caller closes.
    FontFileReads(int descriptor, unsigned long size) : m_descriptor(descriptor), m_size(size) {}

    /// Copies up to `count` bytes at `offset`; fewer only at the end of the file, or where the file cannot be read.
    unsigned long Read(unsigned long offset, unsigned char* buffer, unsigned long count);

private:
    static constexpr unsigned long kNoBlock = std::numeric_limits<unsigned long>::max();

    struct Block {
        unsigned long start = kNoBlock;
        unsigned long size = 0;
        uint64_t lastUse = 0;
        std::array<unsigned char, kBlockSize> bytes{};
    };

    unsigned long ReadFromFile(unsigned long offset, unsigned char* buffer, unsigned long count) const;
    const Block& BlockAt(unsigned long start);

    int m_descriptor;
    unsigned long m_size;
    std::array<Block, kBlocks> m_blocks;
    uint64_t m_uses = 0;
};

}  // namespace Engine
