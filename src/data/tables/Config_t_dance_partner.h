/// The looks of the computer dancers who fill empty places.
#pragma once

#include "data/Table.h"
#include "types/SexType.h"

namespace Common {

struct Item_t_dance_partner {
    uint32_t f_ItemID = 0;
    SexType f_Gender{};
    /// A row of `Config_t_preinstall_character`.
    uint16_t f_Face = 0;
    std::string f_Clothes;
    FIELDS(f_ItemID, f_Gender, f_Face, f_Clothes)

    /// The worn items, without those that the item table lacks.
    const std::vector<uint32_t>& ClothesList() const;
    /// The repaint ids of the preset's body parts.
    const std::vector<uint16_t>& DefaultClothesList() const;

private:
    Cached<std::vector<uint32_t>> m_clothesList;
    Cached<std::vector<uint16_t>> m_defaultClothesList;
};

class Config_t_dance_partner
    : public Table<Config_t_dance_partner, Item_t_dance_partner, &Item_t_dance_partner::f_ItemID> {};

}  // namespace Common
