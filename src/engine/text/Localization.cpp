/*
 * Parses CSV into rows of texts by key and answers look-ups from the current language's column.
 * `Load` builds the new table in locals and moves it into place only once the whole text has
 * parsed, so a throw from the reader leaves the old one. The language is kept by name, and
 * `FindColumn` turns it into a column again after each load or change of language, so the two may
 * come in either order.
 */
#include "engine/text/Localization.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Engine {
namespace {

constexpr std::string_view kKeyHeading = "KEY";
constexpr std::string_view kByteOrderMark = "\uFEFF";

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : m_rest(text) {}

    bool AtEnd() const { return m_rest.empty(); }

    std::vector<std::string> ReadRow() {
        ++m_row;
        // Joined files may each bring their own mark, so it is looked for at every row and not
        // just the first.
        Skip(kByteOrderMark);
        std::vector<std::string> cells;
        do {
            cells.push_back(Skip("\"") ? ReadQuotedCell() : ReadPlainCell());
        } while (Skip(","));
        if (!Skip("\r\n") && !Skip("\n") && !AtEnd()) Reject("has stray characters after a cell");
        return cells;
    }

    [[noreturn]] void Reject(std::string_view problem) const {
        Fail("Row {} of the localization table {}", m_row, problem);
    }

private:
    bool Skip(std::string_view expected) {
        if (!m_rest.starts_with(expected)) return false;
        m_rest.remove_prefix(expected.size());
        return true;
    }

    // `find` gives `npos` when nothing matches, and `substr` then takes all that is left.
    std::string_view Take(size_t length) {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string ReadPlainCell() { return std::string(Take(m_rest.find_first_of(",\r\n"))); }

    std::string ReadQuotedCell() {
        std::string cell;
        while (true) {
            cell += Take(m_rest.find('"'));
            if (!Skip("\"")) Reject("has a quotation mark that is never closed");
            // A quote right after a quote stands for one in the text: `"a ""b"""` reads as `a
            // "b"`.
            if (!Skip("\"")) return cell;
            cell += '"';
        }
    }

    std::string_view m_rest;
    int m_row = 0;
};

// The size of `names` when the name is absent, which callers use as the mark for "not found".
size_t IndexOf(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<size_t>(std::ranges::find(names, name) - names.begin());
}

/// For each language of a heading row, its place in `languages`, to which new ones are added.
std::vector<size_t> ReadHeading(const std::vector<std::string>& heading, std::vector<std::string>& languages) {
    std::vector<size_t> columns;
    for (size_t cell = 1; cell < heading.size(); ++cell) {
        columns.push_back(IndexOf(languages, heading[cell]));
        if (columns.back() == languages.size()) languages.push_back(heading[cell]);
    }
    return columns;
}

}  // namespace

void Localization::Load(std::string_view csv) {
    std::vector<std::string> languages;
    Rows rows;
    std::vector<size_t> columns;
    for (CsvReader reader(csv); !reader.AtEnd();) {
        std::vector<std::string> cells = reader.ReadRow();
        // A blank line reads as one empty cell, so it is skipped here, as is a row without a key.
        if (cells.front().empty()) continue;
        if (cells.front() == kKeyHeading) {
            columns = ReadHeading(cells, languages);
            continue;
        }
        if (cells.size() > columns.size() + 1 || columns.empty()) reader.Reject("has a cell under no language");
        std::vector<std::string>& texts = rows[cells.front()];
        // Rows read before a later heading added languages stay shorter than the rest, hence the
        // bounds check in `Get`. A key that comes again keeps its earlier texts except in the
        // columns its new row fills.
        texts.resize(languages.size());
        for (size_t cell = 1; cell < cells.size(); ++cell) texts[columns[cell - 1]] = std::move(cells[cell]);
    }
    m_languages = std::move(languages);
    m_rows = std::move(rows);
    m_missingKeys.clear();
    FindColumn();
}

void Localization::SetLanguage(std::string_view language) {
    m_language = language;
    FindColumn();
}

void Localization::FindColumn() {
    // For a language the table lacks, this is one past the last column, so `Get` falls back to the
    // key.
    m_column = IndexOf(m_languages, m_language);
    ++m_version;
}

std::string Localization::Get(std::string_view key) {
    const auto row = m_rows.find(key);
    if (row == m_rows.end()) {
        if (!key.empty()) m_missingKeys.emplace(key);
        return std::string(key);
    }
    const std::vector<std::string>& texts = row->second;
    // An empty cell counts as untranslated and shows the key, but is not recorded as missing.
    const bool translated = m_column < texts.size() && !texts[m_column].empty();
    return translated ? texts[m_column] : std::string(key);
}

bool Localization::Means(std::string_view key, std::string_view text) const {
    if (text == key) return true;
    const auto row = m_rows.find(key);
    // Untranslated cells are empty, so an empty text must not match them.
    return row != m_rows.end() && !text.empty() && std::ranges::find(row->second, text) != row->second.end();
}

std::string Localize(std::string_view key) {
    return Service<Localization>().Get(key);
}

}  // namespace Engine
