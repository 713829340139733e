/*
 * Turns the text cells of a ready-made look into face sliders, repaint ids by body part and item
 * ids, and lists the looks by sex. Both clothing views start from `KnownParts`, which resolves the
 * ids in `f_Clothes` to repaint rows; `Cloths` then also needs the item table to learn the body
 * part. Results are cached in the row or table that owns them.
 */
#include "data/tables/Config_t_preinstall_character.h"

#include <string_view>

#include "data/Cells.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_item.h"

namespace Common {

namespace {

RowList<Item_t_character_repaint> KnownParts(std::string_view cell) {
    RowList<Item_t_character_repaint> parts;
    for (const uint16_t id : Cells::Numbers<uint16_t>(cell, ',', "t_preinstall_character f_Clothes")) {
        // An id without a repaint row is dropped silently, so the result can be shorter than the
        // cell.
        if (const auto part = Config_t_character_repaint::Instance()->GetConfigById(id)) parts.push_back(part.Get());
    }
    return parts;
}

}  // namespace

const Engine::OrderedMap<uint8_t, uint8_t>& Item_t_preinstall_character::PartAndValue() const {
    return m_partAndValue.Get([this] {
        Engine::OrderedMap<uint8_t, uint8_t> sliders;
        for (const std::string_view entry : Cells::Entries(f_PartAndValue, '|')) {
            const auto pair = Split(entry, ',');
            if (pair.size() < 2) {
                Cells::ReportMalformed(entry, "t_preinstall_character f_PartAndValue");
                continue;
            }
            // "3,50|7" gives slider 3 the value 50 and reports "7". When a slider is repeated, its
            // last value wins.
            sliders[ParseOrZero<uint8_t>(pair[0])] = ParseOrZero<uint8_t>(pair[1]);
        }
        return sliders;
    });
}

const Engine::OrderedMap<ItemCoustum_2rdType, uint16_t>& Item_t_preinstall_character::Cloths() const {
    return m_clothes.Get([this] {
        Engine::OrderedMap<ItemCoustum_2rdType, uint16_t> repaintIds;
        for (const auto* part : KnownParts(f_Clothes)) {
            // A part whose item is unknown has no body part to be filed under and is skipped here,
            // though `ClothesList` still has its item id. Of two parts for one body part, the
            // later replaces the earlier.
            if (const auto item = Config_t_item::Instance()->GetConfig(part->f_ItemID))
                repaintIds[item->Part()] = part->f_ID;
        }
        return repaintIds;
    });
}

const std::vector<uint32_t>& Item_t_preinstall_character::ClothesList() const {
    return m_clothesList.Get([this] {
        std::vector<uint32_t> itemIds;
        for (const auto* part : KnownParts(f_Clothes)) itemIds.push_back(part->f_ItemID);
        return itemIds;
    });
}

const RowList<Item_t_preinstall_character>& Config_t_preinstall_character::GetBoyPreinstall() const {
    return m_listBoyPreinstall.Get([this] { return PresetsOf(SexType::Boy); });
}

const RowList<Item_t_preinstall_character>& Config_t_preinstall_character::GetGirlPreinstall() const {
    return m_listGirlPreinstall.Get([this] { return PresetsOf(SexType::Girl); });
}

RowList<Item_t_preinstall_character> Config_t_preinstall_character::PresetsOf(SexType sex) const {
    return ConfigDic().Where([sex](const Row& row) { return row.f_Gender == sex; });
}

}  // namespace Common
