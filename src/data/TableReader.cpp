/*
 * Reads a table's tab-separated text into row structs. The constructor matches the header line to
 * the schema's columns and counts the lines left; each ReadRow then consumes one line and writes
 * its cells at the column offsets, so it must be called at most RowCount times. Cells are split on
 * raw tabs and newlines first and unescaped afterwards, which is why EscapeCell has to hide those
 * characters in stored text. Bad input ends in Fail, which names the table and the line.
 */
#include "data/TableReader.h"

#include <algorithm>
#include <cstring>

#include "core/utility/Strings.h"
#include "engine/base/Error.h"

namespace Common {
namespace {

// The two strings are paired by position: a character here is written as a backslash and the
// letter at the same index in kEscapeLetters. Extend both together.
constexpr std::string_view kEscapedCharacters = "\t\n\r\\";
constexpr std::string_view kEscapeLetters = "tnr\\";
constexpr std::string_view kToday = "{today";

/// Cuts `text` off after its first `separator`, and gives what stood before that.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator the whole text is taken and nothing is left. From "a,b" it takes "a" and
    // leaves "b"; the next call takes "b" and leaves an empty text.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Appends to what text already holds, and may have appended a part of the cell by the time it
// returns false.
bool Unescape(std::string_view cell, std::string& text) {
    for (size_t at = cell.find('\\'); at != std::string_view::npos; at = cell.find('\\')) {
        // A backslash at the very end of the cell, or before a letter that isn't in the list,
        // makes the cell invalid.
        const size_t escape = at + 1 < cell.size() ? kEscapeLetters.find(cell[at + 1]) : std::string_view::npos;
        if (escape == std::string_view::npos) return false;
        text.append(cell.substr(0, at)).push_back(kEscapedCharacters[escape]);
        // Drops the backslash and its letter together, so the second half of an escaped backslash
        // isn't taken for the start of another escape.
        cell.remove_prefix(at + 2);
    }
    text.append(cell);
    return true;
}

// Copies the bytes, because the field may be an enumeration over `T`.
template <class T>
bool ReadNumber(std::string_view cell, void* field) {
    const std::optional<T> number = TryParse<T>(cell);
    // The field keeps its earlier value when the cell can't be parsed.
    if (number) std::memcpy(field, &*number, sizeof(T));
    return number.has_value();
}

// Accepts only "1" and "0". Anything else fails and leaves the field false.
bool ReadBool(std::string_view cell, bool& field) {
    field = cell == "1";
    return field || cell == "0";
}

// The field must be that many floats in a row without gaps: for "1,2" the 1 goes to byte 0 and the
// 2 to byte 4. If a later component is bad, the earlier ones have already been written.
bool ReadVector(std::string_view cell, size_t size, void* field) {
    const auto components = Split(cell, ',');
    if (components.size() != size) return false;
    for (size_t i = 0; i < size; ++i) {
        if (!ReadNumber<float>(components[i], static_cast<char*>(field) + i * sizeof(float))) return false;
    }
    return true;
}

}  // namespace

// The inverse of Unescape: a tab becomes a backslash and a t, and a backslash becomes two.
std::string EscapeCell(std::string_view text) {
    std::string cell;
    for (const char character : text) {
        const size_t escape = kEscapedCharacters.find(character);
        if (escape == std::string_view::npos) {
            cell += character;
        } else {
            cell += {'\\', kEscapeLetters[escape]};
        }
    }
    return cell;
}

// Replaces "{today}" with the given day and "{today-1}" with the day before it. Gives nothing if a
// placeholder isn't closed or its offset isn't a number that fits in 16 bits.
std::optional<std::string> ExpandDates(std::string_view text, DateTime today) {
    std::string expanded;
    for (size_t at = text.find(kToday); at != std::string_view::npos; at = text.find(kToday)) {
        expanded += text.substr(0, at);
        text.remove_prefix(at + kToday.size());
        // TakeUntil would take all the remaining text if there were no brace, and a bare "{today"
        // at the end would then pass for an offset of zero.
        if (text.find('}') == std::string_view::npos) return std::nullopt;

        const std::string_view offset = TakeUntil(text, '}');
        const auto days = offset.empty() ? std::optional<int16_t>(0) : TryParse<int16_t>(offset);
        if (!days) return std::nullopt;
        expanded += today.AddDays(*days).ToString("yyyy-MM-dd");
    }
    return expanded.append(text);
}

// The reader keeps views into the text and pointers to the schema's columns, so both must outlive
// it.
TableReader::TableReader(const TableSchema& schema, std::string_view text, DateTime today)
    : m_schema(schema), m_rest(text), m_today(today) {
    // Each line has to end in a newline, the last one too. That exposes a truncated text and makes
    // the row count below exact.
    if (!text.ends_with('\n')) Engine::Fail("{}: the text is cut short", schema.AssetName());
    // The header decides the order of the cells, which may differ from the schema's. A schema
    // column that the header leaves out isn't reported here, and its field keeps the default.
    for (const std::string_view name : Split(NextLine(), '\t')) {
        const Column* column = schema.FindColumn(name);
        if (!column) Fail(fmt::format("there is no column '{}'", name));
        if (std::ranges::find(m_columns, column) != m_columns.end()) Fail(fmt::format("'{}' is named twice", name));
        m_columns.push_back(column);
    }
    // The header is already consumed, so "id\n1\n2\n" has "1\n2\n" left and gives 2. A blank line
    // counts as a row as well.
    m_rowCount = static_cast<size_t>(std::ranges::count(m_rest, '\n'));
}

void TableReader::ReadRow(void* row) {
    std::string_view line = NextLine();
    // Checked before the cells are taken, because TakeUntil gives empty cells once the line runs
    // out and those would pass as defaults. Two tabs make three cells, and an empty line makes
    // one.
    if (const auto cells = std::ranges::count(line, '\t') + 1; cells != std::ssize(m_columns)) {
        Fail(fmt::format("{} cells for {} columns", cells, m_columns.size()));
    }
    for (const Column* column : m_columns) {
        const std::string_view cell = TakeUntil(line, '\t');
        // An empty cell leaves the field as the row's constructor set it, so it is valid for every
        // column type.
        if (cell.empty() || ReadCell(column->type, cell, static_cast<char*>(row) + column->offset)) continue;
        Fail(fmt::format("'{}' is not a value of {}", cell, column->name));
    }
}

std::string_view TableReader::NextLine() {
    // Counted before the line is taken, so that Fail names the line being read.
    ++m_line;
    std::string_view line = TakeUntil(m_rest, '\n');
    // Accepts lines that end in a carriage return and a newline; otherwise the return would become
    // part of the last cell.
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

bool TableReader::ReadCell(ColumnType type, std::string_view cell, void* field) const {
    switch (type) {
        case ColumnType::Bool: return ReadBool(cell, *static_cast<bool*>(field));
        case ColumnType::Int8: return ReadNumber<int8_t>(cell, field);
        case ColumnType::UInt8: return ReadNumber<uint8_t>(cell, field);
        case ColumnType::UInt16: return ReadNumber<uint16_t>(cell, field);
        case ColumnType::Int32: return ReadNumber<int32_t>(cell, field);
        case ColumnType::UInt32: return ReadNumber<uint32_t>(cell, field);
        case ColumnType::Float: return ReadNumber<float>(cell, field);
        case ColumnType::Text: return ReadText(cell, *static_cast<std::string*>(field));
        case ColumnType::Vector2: return ReadVector(cell, 2, field);
        case ColumnType::Vector3: return ReadVector(cell, 3, field);
    }
    // Reached only by a value outside the cases above; ReadRow then reports the cell as bad.
    return false;
}

bool TableReader::ReadText(std::string_view cell, std::string& text) const {
    // Dates are expanded after the escapes are resolved, so the placeholder is looked for in the
    // final text.
    if (!Unescape(cell, text)) return false;
    if (text.find(kToday) == std::string::npos) return true;
    const auto expanded = ExpandDates(text, m_today);
    if (expanded) text = *expanded;
    return expanded.has_value();
}

// Callers count on this not returning: the constructor would otherwise store a null column.
void TableReader::Fail(std::string_view problem) const {
    Engine::Fail("{}, line {}: {}", m_schema.AssetName(), m_line, problem);
}

}  // namespace Common
