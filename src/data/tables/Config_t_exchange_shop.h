/// The offers of the wheel, decomposition, pet and magazine shops.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/Table.h"
#include "engine/reflect/Enum.h"
#include "types/SexType.h"

namespace Common {

// `None` and `Max` are bounds, not shops; a new shop goes just before `Max` so that the existing
// values stay the same.
NAMED_ENUM(EExchangeShopType, uint8_t, EExchangeShopType_None, EExchangeShopType_Roulette, EExchangeShopType_Decompose,
           EExchangeShopType_Pet, EExchangeShopType_Magainze, EExchangeShopType_Max);

struct Item_t_exchange_shop {
    uint16_t f_Id = 0;
    EExchangeShopType f_Type{};
    // A reward text, not a bare id: `GetItemInfoById` parses it into an `ItemInfo`.
    std::string f_ItemId;
    std::string f_Price;
    SexType f_Gender{};
    uint8_t f_ExchangeBroadcast = 0;
    FIELDS(f_Id, f_Type, f_ItemId, f_Price, f_Gender, f_ExchangeBroadcast)
};

class Config_t_exchange_shop : public KeyedTable<Config_t_exchange_shop, &Item_t_exchange_shop::f_Id> {
public:
    /// What one shop offers the local player.
    RowList<Row> GetExchangeItemByType(EExchangeShopType type) const {
        // The player's sex is fetched once, when the filter is created, and then compared with
        // each row. An offer must match both the shop and the sex.
        return ConfigDic().Where(
            [type, sex = LocalSex()](const Row& row) { return row.f_Type == type && Suits(row.f_Gender, sex); });
    }
    // Takes the offer's `f_Id`, not an item id, and gives nothing for an unknown offer. The sex is
    // not checked here.
    std::optional<ItemInfo> GetItemInfoById(uint16_t id) const {
        const auto offer = GetConfig(id);
        return offer ? Utility::ConvertExcel::ParseReward(offer->f_ItemId) : std::nullopt;
    }
};

}  // namespace Common
