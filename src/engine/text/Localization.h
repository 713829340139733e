/// The table of translated texts, looked up by their source text in the current language.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Reached as `Service<Localization>()`.
class Localization {
public:
    /// Replaces the table. The text is CSV whose first row is "KEY" followed by the languages' names; several such
    /// files may be joined into one text. Throws, keeping the old table, when the text is not of that form.
    void Load(std::string_view csv);

    /// The languages of the table, in the order of their columns.
    const std::vector<std::string>& Languages() const { return m_languages; }
    const std::string& Language() const { return m_language; }
    void SetLanguage(std::string_view language);

    /// The key itself when the table has no text for it in the current language.
    std::string Get(std::string_view key);
    bool Has(std::string_view key) const { return m_rows.contains(key); }
    /// Whether `text` is the key, or its text in any language of the table: how a text that another player's client
    /// wrote in its own language is known again.
    bool Means(std::string_view key, std::string_view text) const;

    /// Changes whenever a look-up might give another answer.
    unsigned Version() const { return m_version; }

    /// The keys that were asked for and are not in the table.
    const std::set<std::string>& MissingKeys() const { return m_missingKeys; }

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Rows = std::unordered_map<std::string, std::vector<std::string>, KeyHash, std::equal_to<>>;

    void FindColumn();

    std::vector<std::string> m_languages;
    Rows m_rows;
    std::string m_language;
    size_t m_column = 0;
    unsigned m_version = 0;
    std::set<std::string> m_missingKeys;
};

/// The current language's text for `key`.
std::string Localize(std::string_view key);

}  // namespace Engine
