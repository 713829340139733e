/// The lucky club's exchange of chips for the parts of clothing sets.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/Table.h"

namespace Common {

// Describes the exchange of a material for one part of a set, and lists the sets on offer.
// ExchnageMaterial parses its cell on every call and may return nothing, so callers must check it.
struct Item_t_clothing_shop {
    uint16_t f_ExchangeID = 0;
    /// The set.
    uint16_t f_ClothingID = 0;
    uint8_t f_PartType = 0;
    uint32_t f_ExchangeItemMale = 0;
    uint32_t f_ExchangeItemFemale = 0;
    std::string f_ExchangeMaterial;
    FIELDS(f_ExchangeID, f_ClothingID, f_PartType, f_ExchangeItemMale, f_ExchangeItemFemale, f_ExchangeMaterial)

    std::optional<ItemInfo> ExchnageMaterial() const { return Utility::ConvertExcel::ParseReward(f_ExchangeMaterial); }
    // Picks the male or female item at the time of the call and stores nothing.
    uint32_t ExchangeItemId() const { return ForLocalSex(f_ExchangeItemMale, f_ExchangeItemFemale); }
};

class Config_t_clothing_shop : public KeyedTable<Config_t_clothing_shop, &Item_t_clothing_shop::f_ExchangeID> {
public:
    // A set with several part rows appears once; the reference points into m_allClothId.
    const std::vector<uint16_t>& AllClothID() const {
        return m_allClothId.Get([this] { return ConfigDic().Distinct(&Row::f_ClothingID); });
    }

private:
    Cached<std::vector<uint16_t>> m_allClothId;
};

}  // namespace Common
