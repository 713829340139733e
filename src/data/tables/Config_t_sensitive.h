/// Words that players may not show to one another, and the filter that masks them.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_sensitive {
    std::string f_key;
    FIELDS(f_key)
};

class Config_t_sensitive : public Table<Config_t_sensitive, Item_t_sensitive, &Item_t_sensitive::f_key> {
public:
    using WordIndex = std::unordered_map<char32_t, std::vector<std::u32string>>;

    /// The lower-cased words by their first character, in row order.
    const WordIndex& ConfigDic() const;

    /// When a word is found, `text` becomes lower-case throughout, with asterisks over each word, and `SensitiveWords`
    /// is the last one found. Of two words that start at one place the first listed wins, not the longer.
    bool IsContainSensitiveWords(std::string& text, std::string& SensitiveWords) const;

private:
    /// The word that `text` starts with; empty for none.
    std::u32string_view WordAtStart(std::u32string_view text) const;

    Cached<WordIndex> m_configDic;
};

}  // namespace Common
