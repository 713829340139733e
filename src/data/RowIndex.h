/// Lists and indexes over a table's rows. They point at the rows and keep the order in which keys first appeared.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/Found.h"

namespace Common {

template <class Row>
using RowList = std::vector<const Row*>;

template <class Row, class Predicate>
RowList<Row> Where(RowList<Row> rows, const Predicate& matches) {
    std::erase_if(rows, [&](const Row* row) { return !matches(*row); });
    return rows;
}

template <class Row, class Predicate>
Found<const Row> FirstWhere(const RowList<Row>& rows, const Predicate& matches) {
    for (const Row* row : rows) {
        if (matches(*row)) return row;
    }
    return nullptr;
}

/// One row for each key. Iterating gives `const Row*`.
template <class Key, class Row>
class RowIndex {
public:
    void Reserve(size_t count) {
        m_rows.reserve(count);
        m_positions.reserve(count);
    }

    /// Keeps the earlier row, and returns false, when the key is taken.
    bool Add(const Key& key, const Row& row) {
        const bool isNew = m_positions.try_emplace(key, m_rows.size()).second;
        if (isNew) m_rows.push_back(&row);
        return isNew;
    }

    /// Puts the row in the earlier one's place when the key is taken.
    void Set(const Key& key, const Row& row) {
        if (!Add(key, row)) m_rows[m_positions.at(key)] = &row;
    }

    Found<const Row> Find(const Key& key) const {
        const auto position = m_positions.find(key);
        return position == m_positions.end() ? nullptr : m_rows[position->second];
    }

    template <class Predicate>
    RowList<Row> Where(const Predicate& matches) const {
        return Common::Where(m_rows, matches);
    }

    template <class Predicate>
    Found<const Row> FirstWhere(const Predicate& matches) const {
        return Common::FirstWhere(m_rows, matches);
    }

    /// The values of a column, each once.
    template <class Value>
    std::vector<Value> Distinct(Value Row::* column) const {
        std::vector<Value> values;
        for (const Row* row : m_rows) {
            if (std::find(values.begin(), values.end(), row->*column) == values.end()) values.push_back(row->*column);
        }
        return values;
    }

    const RowList<Row>& Rows() const { return m_rows; }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

private:
    RowList<Row> m_rows;
    std::unordered_map<Key, size_t> m_positions;
};

/// All rows for each key. Iterating gives pairs of a key and its rows.
template <class Key, class Row>
class RowGroups {
public:
    void Add(const Key& key, const Row& row) {
        const auto [position, isNew] = m_positions.try_emplace(key, m_groups.size());
        if (isNew) m_groups.emplace_back(key, RowList<Row>());
        m_groups[position->second].second.push_back(&row);
    }

    Found<const RowList<Row>> Find(const Key& key) const {
        const auto position = m_positions.find(key);
        return position == m_positions.end() ? nullptr : &m_groups[position->second].second;
    }

    /// Empty for a key that no row has.
    const RowList<Row>& RowsOf(const Key& key) const {
        static const RowList<Row> none;
        const auto rows = Find(key);
        return rows ? *rows : none;
    }

    auto begin() const { return m_groups.begin(); }
    auto end() const { return m_groups.end(); }
    size_t size() const { return m_groups.size(); }
    bool empty() const { return m_groups.empty(); }

private:
    std::vector<std::pair<Key, RowList<Row>>> m_groups;
    std::unordered_map<Key, size_t> m_positions;
};

template <class Key, class Row>
RowGroups<Key, Row> GroupRows(const RowList<Row>& rows, Key Row::* column) {
    RowGroups<Key, Row> groups;
    for (const Row* row : rows) groups.Add(row->*column, *row);
    return groups;
}

}  // namespace Common
