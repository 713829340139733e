/*
 * Turns bytes into little-endian 32-bit words, mixes them in rounds as one ring and turns them
 * back into bytes. `Encrypt` appends the plain length as a last word before mixing. `Decrypt`
 * undoes the rounds, and the words within each, in exactly the opposite order, then checks that
 * length.
 */
#include "platform/Xxtea.h"

namespace Platform::Xxtea {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kWordSize = 4;
constexpr size_t kKeyWords = 4;

size_t WordsFor(size_t byteCount) {
    // Rounds up: 5 bytes give (5 + 3) / 4 = 2 words.
    return (byteCount + kWordSize - 1) / kWordSize;
}

Words Pack(ByteView bytes) {
    Words words(WordsFor(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) words[i / kWordSize] |= uint32_t{bytes[i]} << (8 * (i % kWordSize));
    return words;
}

Bytes Unpack(const Words& words, size_t byteCount) {
    Bytes bytes(byteCount);
    for (size_t i = 0; i < byteCount; ++i)
        bytes[i] = static_cast<uint8_t>(words[i / kWordSize] >> (8 * (i % kWordSize)));
    return bytes;
}

Words KeyWords(std::string_view key) {
    Words words = Pack(AsBytes(key));
    words.resize(kKeyWords);
    return words;
}

uint32_t RoundsFor(const Words& block) {
    // Short blocks get more rounds: 2 words get 6 + 26 = 32, 60 words get 6. Both callers pass at
    // least 2 words, so the divisor is not zero.
    return static_cast<uint32_t>(6 + 52 / block.size());
}

/// What one round adds to the word at `index`, from its two neighbours in the ring.
uint32_t Mix(const Words& block, size_t index, uint32_t round, const Words& key) {
    const uint32_t sum = round * kDelta;
    const uint32_t y = block[(index + 1) % block.size()];
    const uint32_t z = block[(index + block.size() - 1) % block.size()];
    const uint32_t keyWord = key[(index ^ (sum >> 2)) % kKeyWords];
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (keyWord ^ z));
}

}  // namespace

Bytes Encrypt(ByteView plain, std::string_view key) {
    if (plain.empty()) return {};
    const Words keyWords = KeyWords(key);
    Words block = Pack(plain);
    block.push_back(static_cast<uint32_t>(plain.size()));
    for (uint32_t round = 1; round <= RoundsFor(block); ++round) {
        // Each word is changed in place, so the next one mixes with its new value.
        for (size_t i = 0; i < block.size(); ++i) block[i] += Mix(block, i, round, keyWords);
    }
    return Unpack(block, block.size() * kWordSize);
}

Bytes Decrypt(ByteView cipher, std::string_view key) {
    if (cipher.size() < 2 * kWordSize || cipher.size() % kWordSize != 0) return {};
    const Words keyWords = KeyWords(key);
    Words block = Pack(cipher);
    for (uint32_t round = RoundsFor(block); round > 0; --round) {
        for (size_t i = block.size(); i-- > 0;) block[i] -= Mix(block, i, round, keyWords);
    }
    const size_t length = block.back();
    // With 3 words in the block only lengths 5 to 8 pass, as they alone need 2 words.
    if (WordsFor(length) != block.size() - 1) return {};
    return Unpack(block, length);
}

}  // namespace Platform::Xxtea
