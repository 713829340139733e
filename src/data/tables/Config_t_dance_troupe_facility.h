/// The facilities of a club's base, which members build with their contributions.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_dance_troupe_facility {
    uint32_t f_Files = 0;
    /// The price of one build.
    uint32_t f_BuildingNum = 0;
    uint16_t f_BuildingCurrency = 0;
    /// The fame that the club gains by it.
    uint32_t f_BuildingValue = 0;
    std::string f_BuildingReward;
    uint32_t f_CultureNum = 0;
    uint16_t f_CultureCurrency = 0;
    uint32_t f_CultureValue = 0;
    std::string f_CultureReward;
    FIELDS(f_Files, f_BuildingNum, f_BuildingCurrency, f_BuildingValue, f_BuildingReward, f_CultureNum,
           f_CultureCurrency, f_CultureValue, f_CultureReward)

    std::vector<ItemInfo> BuildingReward() const { return Utility::ConvertExcel::ParseRewards(f_BuildingReward); }
    std::optional<ItemInfo> CultureReward() const { return Utility::ConvertExcel::ParseReward(f_CultureReward); }
    ItemInfo BuildingConsum() const { return {f_BuildingCurrency, f_BuildingNum, 0}; }
};

class Config_t_dance_troupe_facility
    : public KeyedTable<Config_t_dance_troupe_facility, &Item_t_dance_troupe_facility::f_Files> {};

}  // namespace Common
