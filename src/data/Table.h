/// The shape that all data tables share.
///
///     struct Item_t_mood {
///         uint32_t f_moodID = 0;
///         std::string f_Name_old;
///         FIELDS(f_moodID, f_Name_old)
///
///         std::string f_Name() const { return Localized(f_Name_old); }
///     };
///     class Config_t_mood : public KeyedTable<Config_t_mood, &Item_t_mood::f_moodID> {};
///
/// The class's name decides where the table is stored: this one in "data/t_mood.u". A row that has a `ParseData()` is
/// given the call once its columns have been read, and a table that has a `LinkRows(rows)` once all rows have. Nothing
/// changes a row after that.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Cached.h"
#include "data/Found.h"
#include "data/RowIndex.h"
#include "engine/reflect/Fields.h"

namespace Common {

/// The text of a `..._old` column in the language of the moment.
std::string Localized(const std::string& key);

class TableBase {
public:
    TableBase() = default;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;
    virtual ~TableBase() = default;

protected:
    static size_t SlotOf(const std::type_info& table);
    static TableBase* Loaded(size_t slot);
};

/// A list of rows. The content builder refuses two rows that agree in all the `Identity` columns.
template <class Self, class RowType, auto... Identity>
class Table : public TableBase {
public:
    using Row = RowType;
    static constexpr bool kHasOneRow = false;

    /// Nothing until the table has been loaded.
    static Found<Self> Instance() {
        static const size_t slot = SlotOf(typeid(Self));
        return static_cast<Self*>(Loaded(slot));
    }

    /// The rows in stored order.
    const std::vector<Row>& Array() const { return m_rows; }

    RowList<Row> AllRows() const {
        RowList<Row> rows;
        rows.reserve(m_rows.size());
        for (const Row& row : m_rows) rows.push_back(&row);
        return rows;
    }

    template <class Predicate>
    RowList<Row> RowsWhere(const Predicate& matches) const {
        return Where(AllRows(), matches);
    }

private:
    friend struct TableFactory;

    static std::vector<const void*> IdentityOf([[maybe_unused]] const Row& row) { return {&(row.*Identity)...}; }

    std::vector<Row> m_rows;
};

/// A table of constants, which has exactly one row.
template <class Self, class RowType>
class ConstTable : public Table<Self, RowType> {
public:
    static constexpr bool kHasOneRow = true;

    const RowType& First() const {
        if (this->Array().empty()) ThrowNotFound(typeid(RowType));
        return this->Array().front();
    }
};

template <class Member>
struct ColumnTraits;

template <class ValueType, class RowType>
struct ColumnTraits<ValueType RowType::*> {
    using Value = ValueType;
    using Row = RowType;
};

/// A table whose rows are looked up by one column. Of two rows with one key, the later stands in the earlier's place.
template <class Self, auto KeyColumn>
class KeyedTable : public Table<Self, typename ColumnTraits<decltype(KeyColumn)>::Row, KeyColumn> {
public:
    using Row = typename ColumnTraits<decltype(KeyColumn)>::Row;
    using Key = typename ColumnTraits<decltype(KeyColumn)>::Value;
    using Index = RowIndex<Key, Row>;

    const Index& ConfigDic() const {
        return m_configDic.Get([this] {
            Index index;
            index.Reserve(this->Array().size());
            for (const Row& row : this->Array()) index.Set(row.*KeyColumn, row);
            return index;
        });
    }

    Found<const Row> GetConfig(const Key& key) const { return ConfigDic().Find(key); }

private:
    Cached<Index> m_configDic;
};

}  // namespace Common
