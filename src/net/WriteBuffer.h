/// Writes the protocol's little-endian values into bytes to send.
#pragma once

#include <string_view>

#include "net/BufferData.h"

namespace Modules::Network::Util {

/// A write that does not fit writes nothing and marks the buffer overflown; so does every write after it, until
/// `Clear`.
class WriteBuffer final : public BufferData {
public:
    explicit WriteBuffer(int length) : BufferData(length) {}

    template <class Number>
    void Put(Number value) {
        PutBytes({reinterpret_cast<const uint8_t*>(&value), sizeof(value)});
    }

    void PutByte(uint8_t bValue) { Put(bValue); }
    void PutBool(bool bValue) { PutByte(bValue ? 1 : 0); }
    void PutShort(int16_t value) { Put(value); }
    void PutUShort(uint16_t value) { Put(value); }
    void PutInt(int32_t value) { Put(value); }
    void PutUInt(uint32_t value) { Put(value); }
    void PutLong(int64_t value) { Put(value); }
    void PutULong(uint64_t value) { Put(value); }
    void PutFloat(float fValue) { Put(fValue); }

    /// A count that is too large for its width overflows the buffer.
    template <class Count>
    void PutCount(size_t count) {
        if (count != static_cast<size_t>(static_cast<Count>(count))) MarkOverFlow();
        Put(static_cast<Count>(count));
    }

    /// A 16-bit byte count, then UTF-8.
    void PutString(std::string_view strValue);
    /// Raw bytes, with no count before them.
    void PutBytes(std::span<const uint8_t> nValue);

    int GetPostion() const { return curPos; }
    void SetPostion(int value) { curPos = ClampToStorage(value); }
    void AddCurPos(int nValue) { SetPostion(curPos + nValue); }
    bool IsOverFlow() const { return isOverflow; }
    void MarkOverFlow() { isOverflow = true; }
    void Clear() override;

    /// The text as UTF-16, ended by a zero unit.
    static std::vector<uint8_t> ConverString2Byte(std::string_view strValue);

private:
    bool isOverflow = false;
};

}  // namespace Modules::Network::Util
