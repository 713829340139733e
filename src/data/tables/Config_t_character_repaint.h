/// The body and face parts that a role can have, by repaint id.
#pragma once

#include "data/Table.h"
#include "types/ItemTypes.h"
#include "types/SexType.h"

namespace Common {

struct Item_t_character_repaint {
    uint16_t f_ID = 0;
    uint32_t f_ItemID = 0;
    SexType f_Gender{};
    ItemCoustum_2rdType f_part{};
    uint32_t f_Price = 0;
    /// Offered when a role is created.
    bool f_IsCreate = false;
    FIELDS(f_ID, f_ItemID, f_Gender, f_part, f_Price, f_IsCreate)

    bool IsFace() const { return IsFacePart(f_part); }
};

class Config_t_character_repaint
    : public Table<Config_t_character_repaint, Item_t_character_repaint, &Item_t_character_repaint::f_ID> {
public:
    const RowList<Row>& GirlConfig() const { return Parts().girlConfig; }
    const RowList<Row>& BoyConfig() const { return Parts().boyConfig; }
    const RowList<Row>& CreateGirlConfig() const { return Parts().createGirlConfig; }
    const RowList<Row>& CreateBoyConfig() const { return Parts().createBoyConfig; }
    const RowIndex<uint16_t, Row>& AllConfig() const { return Parts().allConfig; }

    /// The choices for one part when a role is created.
    RowList<Row> GetConfigBySexAndPart(SexType sexType, ItemCoustum_2rdType part) const;
    /// Searches all parts of the sex, not only those offered at creation.
    Found<const Row> GetConfigBySexAndPartItem(SexType sexType, ItemCoustum_2rdType part, uint32_t itemId) const;
    Found<const Row> GetConfigById(uint16_t id) const { return AllConfig().Find(id); }
    /// 0 for an unknown id.
    uint32_t GetItemIdById(uint16_t id) const;

private:
    struct SortedParts {
        RowList<Row> girlConfig;
        RowList<Row> boyConfig;
        RowList<Row> createGirlConfig;
        RowList<Row> createBoyConfig;
        RowIndex<uint16_t, Row> allConfig;
    };

    const SortedParts& Parts() const;
    SortedParts InitConfig() const;

    Cached<SortedParts> m_parts;
};

}  // namespace Common
