/*
 * Turns a bag record into the server's form of a stack under the same single id; an expiry of 0
 * survives the cast and still means never.
 */
#include "commons/items/Item.h"

#include "commons/items/ClientItemData.h"

namespace Modules::Network {

void Item::CreateItem(const Client::ClientItemData* data, uint32_t count) {
    if (!data) return;
    m_nID = data->SingleID();
    m_nType = data->ItemID();
    m_nCount = count;
    m_nExpiredTime = static_cast<uint32_t>(data->ExpiredTime());
    m_bEquiped = false;
    m_nIncreaseUpdateTime = data->IncreaseUpdateTime();
}

}  // namespace Modules::Network
