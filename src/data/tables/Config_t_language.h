/// The display languages.
#pragma once

#include <string_view>

#include "data/Table.h"

namespace Common {

struct Item_t_language {
    uint8_t f_Index = 0;
    std::string f_Name_old;
    /// The language's column in the localization texts.
    std::string f_LocalizationText;
    bool f_IsShow = false;
    FIELDS(f_Index, f_Name_old, f_LocalizationText, f_IsShow)

    std::string f_Name() const { return Localized(f_Name_old); }
};

class Config_t_language : public KeyedTable<Config_t_language, &Item_t_language::f_Index> {
public:
    Found<const Row> GetConfigByIndex(uint8_t key) const { return GetConfig(key); }
    /// Finds only a language that is offered to players.
    Found<const Row> GetConfigByLocText(std::string_view str) const;
    /// The indexes of the languages that are offered to players.
    std::vector<uint8_t> GetAllLanguage() const;
    /// These two fall back to English.
    uint8_t GetIndexByLocText(std::string_view str) const;
    std::string GetLocTextByIndex(uint8_t index) const;
    bool IsShowByIndex(uint8_t index) const;
};

}  // namespace Common
