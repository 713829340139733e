/*
 * Appends strings and raw bytes at the write position, and once the overflow mark is set writes
 * nothing more until Clear lifts it.
 */
#include "net/WriteBuffer.h"

#include "net/Utf16.h"
#include "platform/Bytes.h"

namespace Modules::Network::Util {

void WriteBuffer::PutString(std::string_view strValue) {
    PutCount<uint16_t>(strValue.size());
    PutBytes(Platform::AsBytes(strValue));
}

void WriteBuffer::PutBytes(std::span<const uint8_t> nValue) {
    if (std::ssize(nValue) > GetCapability()) MarkOverFlow();
    if (isOverflow) return;
    std::ranges::copy(nValue, orgBuffer.begin() + curPos);
    curPos += static_cast<int>(nValue.size());
}

void WriteBuffer::Clear() {
    BufferData::Clear();
    isOverflow = false;
}

std::vector<uint8_t> WriteBuffer::ConverString2Byte(std::string_view strValue) {
    // The zero joins the text before the conversion, so A gives the bytes 41 00 00 00.
    return ToUtf16(std::string(strValue) + '\0');
}

}  // namespace Modules::Network::Util
