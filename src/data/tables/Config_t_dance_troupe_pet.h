/// The levels of a club's pet, with the drop groups and the cost of its lucky draw.
#pragma once

#include <optional>

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"

namespace Common {

struct Item_t_dance_troupe_pet {
    uint16_t f_PetLevel = 0;
    uint32_t f_CultureValue = 0;
    std::string f_SlotMachineWeight;
    std::string f_DivinationDropM;
    std::string f_DivinationDropF;
    std::string f_DivinationItem;
    FIELDS(f_PetLevel, f_CultureValue, f_SlotMachineWeight, f_DivinationDropM, f_DivinationDropF, f_DivinationItem)
};

class Config_t_dance_troupe_pet : public KeyedTable<Config_t_dance_troupe_pet, &Item_t_dance_troupe_pet::f_PetLevel> {
public:
    std::optional<ItemInfo> GetLuckDrawConsume(uint16_t petLevel) const {
        const auto level = GetConfig(petLevel);
        return level ? Utility::ConvertExcel::ParseReward(level->f_DivinationItem) : std::nullopt;
    }
};

}  // namespace Common
