/*
 * Translates between a language's index and its text column, and tells which languages are shown.
 * Lookups by index go through the table's key, while those by column search the rows.
 */
#include "data/tables/Config_t_language.h"

namespace Common {

namespace {

// Must belong to the same language as `kFallbackColumn`, or the two directions of the lookup would
// disagree for unknown input.
constexpr uint8_t kFallbackIndex = 1;
constexpr const char* kFallbackColumn = "English";

}  // namespace

Found<const Item_t_language> Config_t_language::GetConfigByLocText(std::string_view str) const {
    return ConfigDic().FirstWhere([str](const Row& row) { return row.f_IsShow && row.f_LocalizationText == str; });
}

std::vector<uint8_t> Config_t_language::GetAllLanguage() const {
    std::vector<uint8_t> shown;
    for (const Row* row : ConfigDic()) {
        if (row->f_IsShow) shown.push_back(row->f_Index);
    }
    return shown;
}

uint8_t Config_t_language::GetIndexByLocText(std::string_view str) const {
    // Unlike `GetConfigByLocText`, this also matches a language that is not shown.
    const auto language = ConfigDic().FirstWhere([str](const Row& row) { return row.f_LocalizationText == str; });
    return language ? language->f_Index : kFallbackIndex;
}

std::string Config_t_language::GetLocTextByIndex(uint8_t index) const {
    const auto language = GetConfig(index);
    return language ? language->f_LocalizationText : kFallbackColumn;
}

bool Config_t_language::IsShowByIndex(uint8_t index) const {
    const auto language = GetConfig(index);
    return language && language->f_IsShow;
}

}  // namespace Common
