/// What is known of a table without its class: its name, its columns, and how to make it from its stored text.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {
class EnumTable;
}

namespace Common {

class TableBase;
class TableReader;

enum class ColumnType { Bool, Int8, UInt8, UInt16, Int32, UInt32, Float, Text, Vector2, Vector3 };

struct Column {
    std::string_view name;
    /// For an enumeration, the type of its numbers.
    ColumnType type{};
    /// Where in a row the column's field lies, in bytes.
    size_t offset = 0;
    /// Set for an enumeration.
    const Engine::EnumTable* enumeration = nullptr;
    /// One of the columns that together tell the rows apart.
    bool isIdentity = false;
};

struct TableSchema {
    /// "item" for `Config_t_item`.
    std::string name;
    std::vector<Column> columns;
    bool hasOneRow = false;
    std::unique_ptr<TableBase> (*read)(TableReader&) = nullptr;

    std::string AssetName() const { return "t_" + name; }
    std::string FileName() const { return AssetName() + ".tsv"; }
    std::string BundlePath() const { return "data/" + AssetName() + ".u"; }
    /// The position in `AllTables()`.
    size_t Slot() const;
    /// Null for an unknown name.
    const Column* FindColumn(std::string_view columnName) const;
};

/// Every table in the order of loading. The language table, which is needed before the others, comes first.
std::span<const TableSchema> AllTables();
/// Null for an unknown name.
const TableSchema* FindTable(std::string_view name);
/// Throws for a class that is missing from the list.
const TableSchema& SchemaOf(const std::type_info& tableClass);

std::string TableNameOf(const std::type_info& tableClass);

}  // namespace Common
