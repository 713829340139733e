/// The client's records of the clothing shop: one good that wish chips pay for, and one wish of a wish list.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Game.h"
#include "data/tables/Config_t_clothing_shop.h"
#include "features/luckyclub/LuckyClubRecords.h"
#include "types/ItemInfo.h"

namespace Modules::Client {

class ClothShopData {
public:
    /// None for a missing row, and for a row without a material to pay with.
    static std::optional<ClothShopData> CreateData(const Item_t_clothing_shop* row);

    const Item_t_clothing_shop* Config = nullptr;
    /// The id sent in an exchange request.
    uint16_t ExchnageId = 0;
    /// The clothing id the good is listed under.
    uint16_t ClothId = 0;
    /// 4 marks a jewellery good, every other value a clothing good.
    uint8_t PartType = 0;
    /// The wish chip and count that pay for the good.
    ItemInfo ExchangeMaterial;
    uint32_t ExchangeItemMale = 0;
    uint32_t ExchangeItemFemale = 0;
    FIELDS(ExchnageId, ClothId, PartType, ExchangeMaterial, ExchangeItemMale, ExchangeItemFemale)

    static constexpr uint8_t kJewelryPart = 4;
};

struct ClothShopWishInfo {
    /// None for a missing record or role id 0.
    static std::shared_ptr<ClothShopWishInfo> Create(const ClothingShopWishInfo* record, uint32_t roleId);

    /// The wisher.
    uint32_t m_nRoleId = 0;
    /// The wished wish chip.
    uint32_t m_nWishItemType = 0;
    uint8_t m_nRecvCount = 0;
    FIELDS(m_nRoleId, m_nWishItemType, m_nRecvCount)
};

/// Shared: the wish list window shows the client system's own list, which a gift reply counts on.
using ClothShopWishList = std::vector<std::shared_ptr<ClothShopWishInfo>>;

}  // namespace Modules::Client
