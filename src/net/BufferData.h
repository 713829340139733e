/// The fixed-size storage under the read and write buffers.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace Modules::Network::Util {

static_assert(std::endian::native == std::endian::little, "The buffers copy numbers as they lie in memory.");

class BufferData {
public:
    explicit BufferData(int length) : orgBuffer(length) {}
    explicit BufferData(std::vector<uint8_t> bytes) : orgBuffer(std::move(bytes)) {}
    virtual ~BufferData() = default;
    BufferData(const BufferData&) = default;
    BufferData(BufferData&&) = default;
    BufferData& operator=(const BufferData&) = default;
    BufferData& operator=(BufferData&&) = default;

    virtual void Clear() {
        std::fill(orgBuffer.begin(), orgBuffer.end(), 0);
        curPos = 0;
    }

    /// The room that is left.
    int GetCapability() const { return GetMaxBufferLen() - curPos; }
    int GetMaxBufferLen() const { return static_cast<int>(orgBuffer.size()); }
    std::span<const uint8_t> GetOrgBuffer() const { return orgBuffer; }
    /// What has been received or written.
    std::span<const uint8_t> Data() const { return GetOrgBuffer().first(curPos); }

protected:
    int ClampToStorage(int position) const { return std::clamp(position, 0, GetMaxBufferLen()); }

    std::vector<uint8_t> orgBuffer;
    /// The end of the data.
    int curPos = 0;
};

}  // namespace Modules::Network::Util
