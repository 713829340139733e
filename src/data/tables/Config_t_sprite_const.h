/// The rules of pets.
#pragma once

#include "data/Table.h"

namespace Common {

// Gathers the pet settings for incubation, tool chests, recipe dates, mood items and renaming in a
// single row type. Numbers start at 0, while items, weights and dates stay as the text of their
// cells, to be parsed by the code that reads them.
struct Item_t_sprite_const {
    uint8_t f_ID = 0;
    /// What one boost of an incubation costs.
    std::string f_UPConsumeItem;
    uint32_t f_UPEggDropWeight = 0;
    uint8_t f_OpenToolRefresh = 0;
    uint32_t f_RefreshPointNum = 0;
    uint32_t f_RegulationCoefficient = 0;
    uint32_t f_RefreshProbability = 0;
    uint32_t f_RefreshInterval = 0;
    std::string f_ToolChestDropWeight;
    // This is text, unlike the numeric ids around it, so it cannot be used directly as a key.
    std::string f_ToolChestID;
    /// Chests a day.
    uint32_t f_ToolChestCount = 0;
    uint32_t f_OneChipToExp = 0;
    std::string f_FormulaBeginDate;
    std::string f_FormulaEndDate;
    uint32_t f_TicketID = 0;
    /// The items that raise a pet's mood.
    std::string f_PlayItems;
    uint32_t f_PetClipID = 0;
    /// Seconds.
    uint32_t f_RenameCD = 0;
    uint32_t f_FormulaUnlockID = 0;
    FIELDS(f_ID, f_UPConsumeItem, f_UPEggDropWeight, f_OpenToolRefresh, f_RefreshPointNum, f_RegulationCoefficient,
           f_RefreshProbability, f_RefreshInterval, f_ToolChestDropWeight, f_ToolChestID, f_ToolChestCount,
           f_OneChipToExp, f_FormulaBeginDate, f_FormulaEndDate, f_TicketID, f_PlayItems, f_PetClipID, f_RenameCD,
           f_FormulaUnlockID)
};

// No key member is named here, although the row has an f_ID.
class Config_t_sprite_const : public ConstTable<Config_t_sprite_const, Item_t_sprite_const> {};

}  // namespace Common
