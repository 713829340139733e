/// Every item of the game: its name, icon, class and use.
#pragma once

#include "data/Table.h"
#include "types/ItemTypes.h"
#include "types/SexType.h"

namespace Common {

struct Item_t_item {
    uint32_t f_ItemID = 0;
    std::string f_Name_old;
    uint16_t f_FirstOrder = 0;
    std::string f_NameColor;
    std::string f_IconName;
    std::string f_Gene;
    Item_1stType f_Type1{};
    /// An `ItemCoustum_2rdType`, `ItemExpendable_2ndType` or `PetItem_2ndType`, depending on the class.
    uint8_t f_Type2 = 0;
    SexType f_SexNeed{};
    std::string f_BestBefore;
    uint8_t f_AssignmentType = 0;
    /// How much the item does: mood, experience or intimacy.
    uint32_t f_Assignment = 0;
    /// The function that using the item opens.
    std::string f_Link;
    std::string f_GainPath;
    uint16_t f_MaxStackCount = 0;
    /// Rewards for decomposing one; empty when the item cannot be decomposed.
    std::string f_DecomposeProductID;
    std::string f_ExtraSend;
    /// The quality label.
    uint8_t f_LabelType = 0;
    bool f_LightEffect = false;
    std::string f_Description_old;
    FIELDS(f_ItemID, f_Name_old, f_FirstOrder, f_NameColor, f_IconName, f_Gene, f_Type1, f_Type2, f_SexNeed,
           f_BestBefore, f_AssignmentType, f_Assignment, f_Link, f_GainPath, f_MaxStackCount, f_DecomposeProductID,
           f_ExtraSend, f_LabelType, f_LightEffect, f_Description_old)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::string f_Description() const { return Localized(f_Description_old); }
    ItemCoustum_2rdType Part() const { return static_cast<ItemCoustum_2rdType>(f_Type2); }
    /// Looser than the table's test: only a skin has to be of the class `Equip`.
    bool IsFace() const {
        return IsFacePart(Part()) && (f_Type1 == Item_1stType::Equip || Part() != ItemCoustum_2rdType::Skin);
    }
};

class Config_t_item : public KeyedTable<Config_t_item, &Item_t_item::f_ItemID> {
public:
    bool IsFace(uint32_t itemID) const {
        const auto item = GetConfig(itemID);
        return item && item->f_Type1 == Item_1stType::Equip && IsFacePart(item->Part());
    }
};

}  // namespace Common
