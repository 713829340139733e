/// Works out a table's schema from its declaration. Only the list of tables needs this.
#pragma once

#include "data/Table.h"
#include "data/TableReader.h"
#include "data/TableSchema.h"
#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"

namespace Common {

// Describe runs without any stored data: it measures a sample row and puts a pointer to Read<T> in
// the schema, so that code which knows only the schema can still create the right class.
struct TableFactory {
    template <class T>
    static TableSchema Describe() {
        using Row = typename T::Row;
        // Only the addresses of its fields matter. It has to live until Assemble returns, because
        // the identity pointers point into it. Being const, it compiles only if the plain fields
        // have initializers or Row has a constructor of its own.
        const Row row;
        return Engine::ApplyFields(row, [&](const auto&... fields) {
            return Assemble(typeid(T), Engine::FieldAccess::Names<Row>(), {ColumnOf(&row, fields)...},
                            T::IdentityOf(row), T::kHasOneRow, &row, &Read<T>);
        });
    }

private:
    // The reader must stand just past the header line, as its constructor leaves it.
    template <class T>
    static std::unique_ptr<TableBase> Read(TableReader& reader) {
        // Owned through the base: one kind of pointer for all tables is much quicker to compile.
        std::unique_ptr<TableBase> table(new T());
        // T::Table names the base template that holds m_rows and has this struct as a friend,
        // whichever of the table shapes T derives from.
        auto& base = static_cast<typename T::Table&>(*table);
        // Gives the vector its final size before any row is read, so the rows never move and
        // pointers to them stay good. The rows start with their declared defaults, which remain
        // wherever a cell is empty.
        std::vector<typename T::Row>(reader.RowCount()).swap(base.m_rows);
        for (auto& row : base.m_rows) {
            reader.ReadRow(&row);
            // Runs before the following rows are read, so ParseData can use only the columns of
            // its own row. Work that needs other rows belongs in LinkRows.
            if constexpr (requires { row.ParseData(); }) row.ParseData();
        }
        // A LinkRows that can't be called with this vector is left out without a compile error, so
        // a changed signature silently stops the call.
        if constexpr (requires(T& linked) { linked.LinkRows(base.m_rows); })
            static_cast<T&>(base).LinkRows(base.m_rows);
        return table;
    }

    // The field must be part of the row itself, since its offset is the distance between the two
    // addresses.
    template <class Field>
    static Column ColumnOf(const void* row, const Field& field) {
        Column column{.offset = OffsetOf(row, &field)};
        if constexpr (Engine::NamedEnum<Field>) {
            // The null pointer only selects an overload and is never read through. An enumeration
            // over uint8_t becomes UInt8, so the reader parses a number and copies one byte into
            // the field.
            column.type = TypeOf(static_cast<const std::underlying_type_t<Field>*>(nullptr));
            column.enumeration = &Engine::EnumTableOf<Field>();
        } else {
            column.type = TypeOf(&field);
        }
        return column;
    }

    static TableSchema Assemble(const std::type_info& tableClass, std::string_view names,
                                std::initializer_list<Column> columns, const std::vector<const void*>& identity,
                                bool hasOneRow, const void* row, decltype(TableSchema::read) read);
    static size_t OffsetOf(const void* row, const void* field);

    // The overloads take pointers because pointers to different number types don't convert into
    // each other. A field of a type not listed, such as int16_t, therefore fails to compile
    // instead of being read at the wrong width. A new type also needs a ColumnType value and a
    // case in TableReader::ReadCell.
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
