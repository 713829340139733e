/// How each dance mode is played, in cells of a picture and a text.
#pragma once

#include <string_view>

#include "core/utility/Strings.h"
#include "data/Table.h"
#include "types/DanceTypes.h"

namespace Common {

struct Item_t_mode_help {
    DanceModeType f_functionID{};
    std::string f_Name_old;
    std::string f_Thepicture;
    /// One text key for each picture, separated by "|".
    std::string f_text_old;
    std::string f_title_old;
    FIELDS(f_functionID, f_Name_old, f_Thepicture, f_text_old, f_title_old)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::string f_text() const { return Localized(f_text_old); }
    std::string f_title() const { return Localized(f_title_old); }
};

class Config_t_mode_help : public KeyedTable<Config_t_mode_help, &Item_t_mode_help::f_functionID> {
public:
    Found<const Row> GetConfigByModeID(DanceModeType modeID) const { return GetConfig(modeID); }
    /// One entry for each cell; none without a row.
    static std::vector<std::string_view> GetSpriteNameByConfig(Found<const Row> config) {
        return config ? Split(config->f_Thepicture, '|') : std::vector<std::string_view>();
    }
    static std::vector<std::string_view> GetTextByConfig(Found<const Row> config) {
        return config ? Split(config->f_text_old, '|') : std::vector<std::string_view>();
    }
};

}  // namespace Common
