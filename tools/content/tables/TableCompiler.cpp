/*
 * Compiles table sources into tab-separated text, checked against each table's schema. AddFile
 * looks up the schema, AddBlock expands a block into rows, and AddRow puts each value into its
 * column's cell and appends the finished line to the table's entry in `m_tables`. Rows gather
 * there across files, which is how a duplicate in another file is noticed. StoredText puts the
 * column names above the lines gathered so far, so it has to come after the last AddFile for its
 * table.
 */
#include "tools/content/tables/TableCompiler.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <ranges>
#include <set>

#include "core/utility/Strings.h"
#include "data/TableReader.h"
#include "engine/reflect/Enum.h"
#include "tools/content/texts/TextCatalog.h"

namespace Content {
namespace {

using Common::Column;
using Common::ColumnType;
using Common::TableSchema;

// The result must refer to an element of `schema.columns` and not to a copy, since AddRow works
// out the cell's index from its address.
const Column& ColumnNamed(const TableSchema& schema, const std::string& name, const Source& place) {
    const Column* column = schema.FindColumn(name);
    if (column) return *column;
    const auto names = schema.columns | std::views::transform(&Column::name);
    place.Fail(fmt::format("the table '{}' has no column '{}'; it has {}", schema.name, name, fmt::join(names, ", ")));
}

/// An enumeration's value is written as its name or as its number.
int64_t EnumValue(const Column& column, const Source& value) {
    const Engine::EnumTable& enumeration = *column.enumeration;
    const auto number = value.IsNumber() ? value.As<int64_t>() : enumeration.ValueOf(value.Text());
    // Both spellings end in this check, so a number that has no name in the enumeration is refused
    // like an unknown name.
    if (number && !enumeration.NameOf(*number).empty()) return *number;
    const auto names = enumeration.Entries() | std::views::transform(&Engine::EnumTable::Entry::name);
    value.Fail(
        fmt::format("'{}' is not a value of {}; use one of {}", value.Text(), column.name, fmt::join(names, ", ")));
}

// Refuses infinities and NaN. Several numbers share one cell, separated by commas: 1, 2.5 and 0
// become "1,2.5,0".
std::string FloatsCell(const Source& value, const std::vector<float>& numbers) {
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }))
        value.Fail("the number is out of range");
    return fmt::to_string(fmt::join(numbers, ","));
}

/// An empty cell and a written 0 are one and the same identity.
std::string IdentityOf(const TableSchema& schema, const std::vector<std::string>& cells) {
    // Names each identity column with its cell, as in "id 5, level 0". The result is empty for a
    // table without identity columns.
    std::vector<std::string> parts;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Column& column = schema.columns[i];
        if (!column.isIdentity) continue;
        // Text is left out because an empty text and the text "0" are different values.
        const bool isZero = cells[i].empty() && column.type != ColumnType::Text;
        parts.push_back(fmt::format("{} {}", column.name, isZero ? "0" : cells[i]));
    }
    return fmt::to_string(fmt::join(parts, ", "));
}

}  // namespace

void TableCompiler::AddFile(const Source& file) {
    for (const auto& [name, blocks] : file.Entries()) {
        const TableSchema* schema = Common::FindTable(name);
        if (!schema) blocks.Fail(fmt::format("there is no table '{}'", name));
        for (const Source& block : blocks.OneOrMany()) AddBlock(*schema, block);
    }
}

// A table without rows still yields its line of column names.
std::string TableCompiler::StoredText(const TableSchema& schema) const {
    const auto rows = m_tables.find(schema.name);
    const std::string_view lines = rows == m_tables.end() ? std::string_view() : rows->second.lines;
    return fmt::format("{}\n{}", fmt::join(schema.columns | std::views::transform(&Column::name), "\t"), lines);
}

void TableCompiler::AddBlock(const TableSchema& schema, const Source& block) {
    // A block without "rows" is itself a single row, with column names as its keys.
    if (!block.Has("rows")) return AddRow(schema, block.Entries(), block);

    block.AllowKeys({"same", "columns", "rows"});
    const std::vector<Source> columns = block["columns"].Items();
    // Checked before any row is read, so a wrong name is reported at the column list, and even
    // when there are no rows.
    for (const Source& name : columns) ColumnNamed(schema, name.Text(), name);

    for (const Source& row : block["rows"].Items()) {
        // The shared values are part of every row. A row that gives one of these columns again
        // does not override it but fails in AddRow as given twice.
        std::vector<Source::Entry> values = block["same"].Entries();
        if (row.IsMap()) {
            values.insert(values.end(), row.Entries().begin(), row.Entries().end());
        } else if (row.Items().size() == columns.size()) {
            // A list row is matched by position: with the columns id and name, the row [3, Lamp]
            // gives id 3 and name Lamp.
            for (size_t i = 0; i < columns.size(); ++i) values.emplace_back(columns[i].Text(), row.Items()[i]);
        } else {
            row.Fail(fmt::format("{} values for {} columns; a text with a comma needs quotes", row.Items().size(),
                                 columns.size()));
        }
        AddRow(schema, values, row);
    }
}

void TableCompiler::AddRow(const TableSchema& schema, const std::vector<Source::Entry>& values, const Source& place) {
    // One cell for each column of the schema, in its order. Columns that get no value stay empty,
    // so every line has the same number of cells.
    std::vector<std::string> cells(schema.columns.size());
    std::set<std::string_view> given;
    for (const auto& [name, value] : values) {
        const Column& column = ColumnNamed(schema, name, value);
        if (!given.insert(column.name).second) value.Fail(fmt::format("{} is given twice", name));
        // The distance from the first column is the index, so the third column fills cell 2
        // wherever its value stood in the source.
        cells[&column - schema.columns.data()] = Cell(column, value);
    }

    Rows& rows = m_tables[schema.name];
    const std::string identity = IdentityOf(schema, cells);
    // A table with neither identity columns nor a limit of one row may repeat rows. With such a
    // limit and no identity columns, every row has the empty identity, so the second one collides
    // with the first.
    if (!identity.empty() || schema.hasOneRow) {
        const auto [earlier, isNew] = rows.places.emplace(identity, place);
        if (!isNew) {
            place.Fail(fmt::format("the table '{}' already has {}, at {}:{}", schema.name,
                                   schema.hasOneRow ? "its one row" : identity, earlier->second.File(),
                                   earlier->second.Line()));
        }
    }
    // Reached only after the duplicate check. Lines keep the order in which the rows were added.
    rows.lines += fmt::format("{}\n", fmt::join(cells, "\t"));
}

std::string TableCompiler::Cell(const Column& column, const Source& value) const {
    // Comes before the switch, so an enumeration is stored as its number whatever the column's
    // type.
    if (column.enumeration) return fmt::to_string(EnumValue(column, value));
    switch (column.type) {
        case ColumnType::Bool: return value.As<bool>() ? "1" : "0";
        // fmt writes 8-bit integers as numbers, not as characters.
        case ColumnType::Int8: return fmt::to_string(value.As<int8_t>());
        case ColumnType::UInt8: return fmt::to_string(value.As<uint8_t>());
        case ColumnType::UInt16: return fmt::to_string(value.As<uint16_t>());
        case ColumnType::Int32: return fmt::to_string(value.As<int32_t>());
        case ColumnType::UInt32: return fmt::to_string(value.As<uint32_t>());
        case ColumnType::Float: return FloatsCell(value, {value.As<float>()});
        case ColumnType::Vector2: return FloatsCell(value, value.Floats(2));
        case ColumnType::Vector3: return FloatsCell(value, value.Floats(3));
        case ColumnType::Text: break;
    }
    return TextCell(column, value);
}

std::string TableCompiler::TextCell(const Column& column, const Source& value) const {
    const std::string& text = value.Text();
    // The expansion serves only as a check. The cell keeps the text as written, with its
    // placeholders.
    if (!Common::ExpandDates(text, Common::DateTime::Now()))
        value.Fail("a date is written {today}, {today+7} or {today-2}");
    // Some columns are looked up as a whole, and some as a list of keys.
    if (column.name.ends_with("_old") && !m_texts.Find(text)) {
        for (const std::string_view key : Common::Split(text, '|')) m_texts.Require(std::string(key), value);
    }
    // Tabs and line breaks separate cells and rows in the stored text, so a text is escaped before
    // it joins a row.
    return Common::EscapeCell(text);
}

}  // namespace Content
