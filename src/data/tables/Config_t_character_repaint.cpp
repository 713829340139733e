/*
 * Sorts the repaint rows once into lists by sex, lists of creation choices and an index by id,
 * then answers lookups from them. All the accessors reach these through Parts(), which has
 * InitConfig build them on demand. The lists hold pointers into Array(), so they depend on the
 * rows staying in place.
 */
#include "data/tables/Config_t_character_repaint.h"

#include "engine/base/Log.h"

namespace Common {

namespace {

bool IsBoyOrGirl(SexType sex) {
    return sex == SexType::Boy || sex == SexType::Girl;
}

}  // namespace

RowList<Item_t_character_repaint> Config_t_character_repaint::GetConfigBySexAndPart(SexType sexType,
                                                                                    ItemCoustum_2rdType part) const {
    // BySex picks between two lists, so any other sex value has to be turned away first.
    if (!IsBoyOrGirl(sexType)) return {};
    // A list of its own, so that erasing the other parts leaves the shared creation lists whole.
    RowList<Row> choices = BySex(sexType, CreateBoyConfig(), CreateGirlConfig());
    std::erase_if(choices, [part](const Row* row) { return row->f_part != part; });
    return choices;
}

Found<const Item_t_character_repaint> Config_t_character_repaint::GetConfigBySexAndPartItem(SexType sexType,
                                                                                            ItemCoustum_2rdType part,
                                                                                            uint32_t itemId) const {
    if (!IsBoyOrGirl(sexType)) return nullptr;
    // A linear search in which the first row with both the part and the item wins.
    for (const Row* row : BySex(sexType, BoyConfig(), GirlConfig())) {
        if (row->f_part == part && row->f_ItemID == itemId) return row;
    }
    return nullptr;
}

uint32_t Config_t_character_repaint::GetItemIdById(uint16_t id) const {
    const auto row = GetConfigById(id);
    return row ? row->f_ItemID : 0;
}

const Config_t_character_repaint::SortedParts& Config_t_character_repaint::Parts() const {
    return m_parts.Get([this] { return InitConfig(); });
}

Config_t_character_repaint::SortedParts Config_t_character_repaint::InitConfig() const {
    SortedParts parts;
    for (const Row& row : Array()) {
        if (Suits(row.f_Gender, SexType::Girl)) {
            parts.girlConfig.push_back(&row);
            if (row.f_IsCreate) parts.createGirlConfig.push_back(&row);
        }
        // Not an else: a row that suits both sexes belongs in both sets of lists.
        if (Suits(row.f_Gender, SexType::Boy)) {
            parts.boyConfig.push_back(&row);
            if (row.f_IsCreate) parts.createBoyConfig.push_back(&row);
        }
        // A repeated id is only logged here; its row has already joined the lists above.
        if (!parts.allConfig.Add(row.f_ID, row))
            Engine::Log::Error("Config_t_character_repaint InitConfig, duplicate id : {}", row.f_ID);
    }
    return parts;
}

}  // namespace Common
