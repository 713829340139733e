/// A stack of the bag, as the server describes it.
#pragma once

#include <cstdint>

#include "engine/reflect/Fields.h"

namespace Modules::Client {
class ClientItemData;
}

namespace Modules::Network {

struct Item {
    /// Copies a bag record, with another count and not worn. Without a record nothing changes.
    void CreateItem(const Client::ClientItemData* data, uint32_t count);

    /// The single id, which no other stack has.
    int64_t m_nID = 0;
    /// The item id.
    uint32_t m_nType = 0;
    uint32_t m_nCount = 0;
    /// Server seconds; 0 is never.
    uint32_t m_nExpiredTime = 0;
    bool m_bEquiped = false;
    /// Server seconds at which the stack last grew.
    uint32_t m_nIncreaseUpdateTime = 0;
    FIELDS(m_nID, m_nType, m_nCount, m_nExpiredTime, m_bEquiped, m_nIncreaseUpdateTime)

    bool operator==(const Item&) const = default;
};

}  // namespace Modules::Network
