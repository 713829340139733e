/// Reads the stored form of a table: tab-separated text whose first line names the columns.
///
/// Every line ends in a line feed. A column that is not named, and an empty cell, leave the field at its default.
/// Numbers are decimal, a bool is 0 or 1, and a vector is "x,y,z". In a text, "\t", "\n", "\r" and "\\" are escapes,
/// and "{today}", "{today+7}" or "{today-2}" stands for a date, written "yyyy-MM-dd", counted from the day of loading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "data/TableSchema.h"

namespace Common {

/// The stored form of a text.
std::string EscapeCell(std::string_view text);
/// Puts dates in the places of "{today...}". Nothing when one of them is malformed.
std::optional<std::string> ExpandDates(std::string_view text, DateTime today);

/// Throws an `Engine::Error` that names the table, the line and the column for whatever it cannot read.
class TableReader {
public:
    /// `text` must outlive the reader.
    TableReader(const TableSchema& schema, std::string_view text, DateTime today);

    size_t RowCount() const { return m_rowCount; }
    /// Reads the next line into `row`, which is of the schema's row type.
    void ReadRow(void* row);

private:
    std::string_view NextLine();
    bool ReadCell(ColumnType type, std::string_view cell, void* field) const;
    bool ReadText(std::string_view cell, std::string& text) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    const TableSchema& m_schema;
    std::string_view m_rest;
    DateTime m_today;
    std::vector<const Column*> m_columns;
    size_t m_rowCount = 0;
    size_t m_line = 0;
};

}  // namespace Common
