/*
 * Finds tables by name or by class, and columns by name, with linear searches over the list from
 * `AllTables()`. The finders hand out pointers into that list and not copies, which is what lets
 * `Slot()` work on their results.
 */
#include "data/TableSchema.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Object.h"

namespace Common {

size_t TableSchema::Slot() const {
    // Holds only for an element of the list itself: the third table gives 2, while a copy of a
    // schema has no slot.
    return static_cast<size_t>(this - AllTables().data());
}

const Column* TableSchema::FindColumn(std::string_view columnName) const {
    const auto column = std::ranges::find(columns, columnName, &Column::name);
    return column == columns.end() ? nullptr : &*column;
}

const TableSchema* FindTable(std::string_view name) {
    const auto tables = AllTables();
    const auto table = std::ranges::find(tables, name, &TableSchema::name);
    return table == tables.end() ? nullptr : &*table;
}

const TableSchema& SchemaOf(const std::type_info& tableClass) {
    const TableSchema* table = FindTable(TableNameOf(tableClass));
    if (!table) Engine::Fail("{} is missing from data/TableList.cpp", Engine::ShortName(tableClass));
    return *table;
}

std::string TableNameOf(const std::type_info& tableClass) {
    constexpr std::string_view kPrefix = "Config_t_";
    // Cuts nine characters by length without comparing them: "Config_t_item" gives "item". A
    // shorter name makes `substr` throw.
    return std::string(Engine::ShortName(tableClass)).substr(kPrefix.size());
}

}  // namespace Common
