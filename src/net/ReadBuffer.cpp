/*
 * Decodes strings and blocks from the unread range between `curReadPos` and `curPos`, and manages
 * that range as bytes are appended and consumed.
 */
#include "net/ReadBuffer.h"

#include "engine/base/Utf8.h"
#include "net/Utf16.h"

namespace Modules::Network::Util {

std::string ReadBuffer::GetUTF8String() {
    const auto bytes = Take(GetUShort());
    std::string text(bytes.begin(), bytes.end());
    // Pure ASCII needs no repair; other text is decoded and encoded again to replace malformed
    // bytes.
    if (std::ranges::all_of(bytes, [](uint8_t byte) { return byte < 0x80; })) return text;
    return Engine::Utf8::Encode(Engine::Utf8::Decode(text));
}

std::string ReadBuffer::FixLenString(int nLen) {
    return FromUtf16(Take(nLen));
}

std::optional<std::vector<uint8_t>> ReadBuffer::GetFixLenBytes() {
    // Checked before `GetUShort`, which would mark an overrun. When the block itself is cut, its
    // count has already been consumed.
    if (Remaining() < static_cast<int>(sizeof(uint16_t))) return std::nullopt;
    const int count = GetUShort();
    if (count == 0 || count > Remaining()) return std::nullopt;
    const auto bytes = Take(count);
    return std::vector(bytes.begin(), bytes.end());
}

void ReadBuffer::SetPostion(int value) {
    curReadPos = std::clamp(value, 0, curPos);
    isOverrun = false;
}

std::span<const uint8_t> ReadBuffer::Append(std::span<const uint8_t> bytes) {
    const int count = static_cast<int>(std::min<size_t>(bytes.size(), GetCapability()));
    std::copy_n(bytes.begin(), count, orgBuffer.begin() + curPos);
    curPos += count;
    return bytes.subspan(count);
}

void ReadBuffer::Settle() {
    if (curReadPos == 0) return;
    if (!HasRemaining()) return Clear();
    std::copy(orgBuffer.begin() + curReadPos, orgBuffer.begin() + curPos, orgBuffer.begin());
    // `Remaining` needs the old read position, so this precedes the reset: with 6 read of 10, four
    // bytes move and `curPos` becomes 4.
    curPos = Remaining();
    SetPostion(0);
}

void ReadBuffer::Clear() {
    BufferData::Clear();
    SetPostion(0);
}

}  // namespace Modules::Network::Util
