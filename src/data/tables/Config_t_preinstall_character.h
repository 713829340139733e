/// Ready-made looks, offered when a role is created or its face is edited.
#pragma once

#include "data/Table.h"
#include "engine/base/OrderedMap.h"
#include "types/ItemTypes.h"
#include "types/SexType.h"

namespace Common {

struct Item_t_preinstall_character {
    uint32_t f_PreinstallID = 0;
    /// Repaint ids, separated by commas.
    std::string f_Clothes;
    /// The face sliders: "slider,value|slider,value".
    std::string f_PartAndValue;
    SexType f_Gender{};
    std::string f_Icon;
    FIELDS(f_PreinstallID, f_Clothes, f_PartAndValue, f_Gender, f_Icon)

    /// The value of each face slider.
    const Engine::OrderedMap<uint8_t, uint8_t>& PartAndValue() const;
    /// The repaint id of each body part.
    const Engine::OrderedMap<ItemCoustum_2rdType, uint16_t>& Cloths() const;
    /// The item ids of the parts.
    const std::vector<uint32_t>& ClothesList() const;

private:
    Cached<Engine::OrderedMap<uint8_t, uint8_t>> m_partAndValue;
    Cached<Engine::OrderedMap<ItemCoustum_2rdType, uint16_t>> m_clothes;
    Cached<std::vector<uint32_t>> m_clothesList;
};

class Config_t_preinstall_character
    : public KeyedTable<Config_t_preinstall_character, &Item_t_preinstall_character::f_PreinstallID> {
public:
    const RowList<Row>& GetBoyPreinstall() const;
    const RowList<Row>& GetGirlPreinstall() const;

private:
    RowList<Row> PresetsOf(SexType sex) const;

    Cached<RowList<Row>> m_listBoyPreinstall;
    Cached<RowList<Row>> m_listGirlPreinstall;
};

}  // namespace Common
