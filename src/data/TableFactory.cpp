/*
 * Turns what Describe gathers from a sample row into a finished schema, joining names to columns
 * by position and identity fields to columns by offset.
 */
#include "data/TableFactory.h"

namespace Common {

TableSchema TableFactory::Assemble(const std::type_info& tableClass, std::string_view names,
                                   std::initializer_list<Column> columns, const std::vector<const void*>& identity,
                                   bool hasOneRow, const void* row, decltype(TableSchema::read) read) {
    TableSchema schema{.name = TableNameOf(tableClass), .columns = columns, .hasOneRow = hasOneRow, .read = read};
    const auto columnNames = Engine::SplitList(names);
    for (size_t i = 0; i < schema.columns.size(); ++i) {
        Column& column = schema.columns[i];
        // There must be a name for each column, in the order of the columns, since nothing here
        // compares the two lengths.
        column.name = columnNames[i];
        // Identity fields come as addresses inside the sample row. With the row at address 1000, a
        // field at 1004 has offset 4 and marks the column whose offset is 4.
        column.isIdentity =
            std::ranges::any_of(identity, [&](const void* field) { return OffsetOf(row, field) == column.offset; });
    }
    return schema;
}

size_t TableFactory::OffsetOf(const void* row, const void* field) {
    return static_cast<size_t>(static_cast<const char*>(field) - static_cast<const char*>(row));
}

}  // namespace Common
