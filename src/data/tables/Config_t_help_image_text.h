/// Picture help: series of pages with one picture and one text each.
#pragma once

#include "data/Table.h"
#include "engine/reflect/Enum.h"

namespace Common {

// Sorts the picture pages by topic: a row is one page under its own id, and rows that share a
// `HelpImageTextType` make up a series.
NAMED_ENUM(HelpImageTextType, int32_t, None, Party, DanceClub, PetSystem, PetWork);

struct Item_t_help_image_text {
    uint32_t f_helpID = 0;
    HelpImageTextType f_HelpType{};
    std::string f_image;
    std::string f_text_old;
    FIELDS(f_helpID, f_HelpType, f_image, f_text_old)

    std::string f_text() const { return Localized(f_text_old); }
};

class Config_t_help_image_text : public KeyedTable<Config_t_help_image_text, &Item_t_help_image_text::f_helpID> {
public:
    // Filters the whole table at each call; a type without rows gives an empty list.
    RowList<Row> GetConfigByType(HelpImageTextType type) const {
        return ConfigDic().Where([type](const Row& row) { return row.f_HelpType == type; });
    }
};

}  // namespace Common
