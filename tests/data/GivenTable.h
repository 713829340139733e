/// Lets a test fill the tables that it needs with a few rows of its own.
#pragma once

#include <initializer_list>

#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "engine/base/Service.h"

namespace Testing {

/// The stored text of lines whose cells are separated by ";".
inline std::string TableText(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) text.append(line).push_back('\n');
    std::ranges::replace(text, ';', '\t');
    return text;
}

/// Replaces one of the client's tables: `GivenTable<Config_t_mood>({"f_moodID;f_Name_old", "1;Happy"})`.
template <class T>
T& GivenTable(std::initializer_list<std::string_view> lines) {
    Engine::Service<Common::TableSet>().Read(Common::SchemaOf(typeid(T)), TableText(lines));
    return *T::Instance();
}

/// One column of a list of rows.
template <class Rows, class Value, class Row>
std::vector<Value> ColumnOf(const Rows& rows, Value Row::* column) {
    std::vector<Value> values;
    for (const Row* row : rows) values.push_back(row->*column);
    return values;
}

}  // namespace Testing
