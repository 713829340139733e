/// The records of the lucky club's wishes that travel inside its messages: a wish in a list, and a gift in the
/// assist diary.
#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

namespace Common {

/// The circle a wish is published to. One byte on the wire.
NAMED_ENUM(EClothingShopType, uint8_t, EClothingShopType_None, EClothingShopType_Kinfolk, EClothingShopType_DanceTroupe,
           EClothingShopType_Max);

struct ClothingShopWishInfo {
    /// The wished wish chip.
    uint32_t m_nWishItemType = 0;
    /// Gifts received so far.
    uint8_t m_nRecvCount = 0;
    FIELDS(m_nWishItemType, m_nRecvCount)
};

/// One gift that the player received for a wish.
struct ClothingShopAssistDiary {
    uint32_t m_nSenderRoleID = 0;
    uint32_t m_nSendItemType = 0;
    /// Server seconds.
    uint32_t m_nSendTime = 0;
    EClothingShopType m_nShopType = EClothingShopType::EClothingShopType_None;
    /// Serves the client as the entry's "seen" mark.
    bool m_bGotReward = false;
    FIELDS(m_nSenderRoleID, m_nSendItemType, m_nSendTime, m_nShopType, m_bGotReward)
};

}  // namespace Common
