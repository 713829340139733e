/// Works out a table's schema from its declaration. Only the list of tables needs this.
#pragma once

#include "data/Table.h"
#include "data/TableReader.h"
#include "data/TableSchema.h"
#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"

namespace Common {

struct TableFactory {
    template <class T>
    static TableSchema Describe() {
        const typename T::Row row;
        TableSchema schema{.name = TableNameOf(typeid(T)), .hasOneRow = T::kHasOneRow, .read = &Read<T>};
        Engine::ApplyFields(row, [&](const auto&... fields) { schema.columns = {ColumnOf(&row, fields)...}; });
        std::apply(
            [&](auto... members) {
                NameColumns(schema, Engine::FieldNames<typename T::Row>(), {OffsetOf(&row, &(row.*members))...});
            },
            T::kIdentity);
        return schema;
    }

private:
    template <class T>
    static std::unique_ptr<TableBase> Read(TableReader& reader) {
        auto table = std::make_unique<T>();
        auto& base = static_cast<typename T::Table&>(*table);
        base.m_rows = std::vector<typename T::Row>(reader.RowCount());
        for (auto& row : base.m_rows) {
            reader.ReadRow(&row);
            if constexpr (requires { row.ParseData(); }) row.ParseData();
        }
        base.LinkRows(base.m_rows);
        return table;
    }

    template <class Field>
    static Column ColumnOf(const void* row, const Field& field) {
        Column column{.offset = OffsetOf(row, &field)};
        if constexpr (Engine::NamedEnum<Field>) {
            column.type = TypeOf(static_cast<const std::underlying_type_t<Field>*>(nullptr));
            column.enumeration = &Engine::EnumTableOf<Field>();
        } else {
            column.type = TypeOf(&field);
        }
        return column;
    }

    static void NameColumns(TableSchema& schema, const std::vector<std::string_view>& names,
                            const std::vector<size_t>& identityOffsets) {
        for (size_t i = 0; i < schema.columns.size(); ++i) {
            Column& column = schema.columns[i];
            column.name = names[i];
            column.isIdentity = std::ranges::find(identityOffsets, column.offset) != identityOffsets.end();
        }
    }

    static size_t OffsetOf(const void* row, const void* field) {
        return static_cast<size_t>(static_cast<const char*>(field) - static_cast<const char*>(row));
    }

    static ColumnType TypeOf(const bool*) { return ColumnType::Bool; }
    static ColumnType TypeOf(const int8_t*) { return ColumnType::Int8; }
    static ColumnType TypeOf(const uint8_t*) { return ColumnType::UInt8; }
    static ColumnType TypeOf(const uint16_t*) { return ColumnType::UInt16; }
    static ColumnType TypeOf(const int32_t*) { return ColumnType::Int32; }
    static ColumnType TypeOf(const uint32_t*) { return ColumnType::UInt32; }
    static ColumnType TypeOf(const float*) { return ColumnType::Float; }
    static ColumnType TypeOf(const std::string*) { return ColumnType::Text; }
    static ColumnType TypeOf(const Engine::Vec2*) { return ColumnType::Vector2; }
    static ColumnType TypeOf(const Engine::Vec3*) { return ColumnType::Vector3; }
};

}  // namespace Common
