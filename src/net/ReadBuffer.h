/// Reads the protocol's little-endian values from received bytes.
#pragma once

#include <cstring>
#include <optional>
#include <string>

#include "net/BufferData.h"

namespace Modules::Network::Util {

/// No getter reads past the end of the data. One that would gives 0 or the empty text and marks the buffer overrun,
/// so a reader needs no checks of its own.
class ReadBuffer final : public BufferData {
public:
    explicit ReadBuffer(int length) : BufferData(length) {}
    /// Over a block that has arrived whole.
    explicit ReadBuffer(std::vector<uint8_t> bytes) : BufferData(std::move(bytes)) { curPos = GetMaxBufferLen(); }

    template <class Number>
    Number Get() {
        Number value{};
        if (const auto bytes = Take(sizeof(Number)); !bytes.empty()) std::memcpy(&value, bytes.data(), sizeof(Number));
        return value;
    }

    uint8_t GetByte() { return Get<uint8_t>(); }
    bool GetBool() { return GetByte() != 0; }
    int16_t GetShort() { return Get<int16_t>(); }
    uint16_t GetUShort() { return Get<uint16_t>(); }
    int32_t GetInt() { return Get<int32_t>(); }
    uint32_t GetUInt() { return Get<uint32_t>(); }
    int64_t GetInt64() { return Get<int64_t>(); }
    uint64_t GetUInt64() { return Get<uint64_t>(); }
    float GetFloat() { return Get<float>(); }

    /// A 16-bit byte count, then UTF-8. Malformed bytes become U+FFFD.
    std::string GetUTF8String();
    std::string GetPerfixString() { return GetUTF8String(); }
    /// `nLen` bytes of UTF-16, with no count before them.
    std::string FixLenString(int nLen);
    /// A 16-bit byte count, then raw bytes. A missing, empty or cut block gives nothing, and is no overrun.
    std::optional<std::vector<uint8_t>> GetFixLenBytes();

    int GetPostion() const { return curReadPos; }
    /// Also forgets an overrun.
    void SetPostion(int value);
    int GetMaxDataPostion() const { return curPos; }
    void SetMaxDataPostion(int value) { curPos = ClampToStorage(value); }
    bool HasRemaining() const { return curReadPos < curPos; }
    int Remaining() const { return curPos - curReadPos; }
    bool IsOverrun() const { return isOverrun; }

    /// Adds as many of the bytes as fit, and returns the rest.
    std::span<const uint8_t> Append(std::span<const uint8_t> bytes);
    /// Moves the unread bytes to the front, making room for more.
    void Settle();
    void Clear() override;

private:
    /// The next `count` bytes, or none.
    std::span<const uint8_t> Take(int count) {
        if (count < 0 || count > Remaining()) {
            isOverrun = true;
            return {};
        }
        curReadPos += count;
        return GetOrgBuffer().subspan(curReadPos - count, count);
    }

    int curReadPos = 0;
    bool isOverrun = false;
};

}  // namespace Modules::Network::Util
