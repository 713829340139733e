/// Reads the lists in table cells where a malformed entry must be noticed: it is logged, and the rest is still read.
///
/// `column` names the place in the log line, such as "t_music f_Star1".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/utility/Strings.h"

namespace Common::Cells {

void ReportMalformed(std::string_view entry, std::string_view column);
void ReportAbandoned(std::string_view errorPrefix, std::string_view cell, std::string_view entry);

/// The entries, empty ones included. An empty cell has none.
std::vector<std::string_view> Entries(std::string_view cell, char separator);

template <class T>
std::optional<T> Number(std::string_view entry, std::string_view column) {
    const auto number = TryParse<T>(entry);
    if (!number) ReportMalformed(entry, column);
    return number;
}

/// Leaves malformed entries out.
template <class T>
std::vector<T> Numbers(std::string_view cell, char separator, std::string_view column) {
    std::vector<T> numbers;
    for (const std::string_view entry : Entries(cell, separator)) {
        if (const auto number = Number<T>(entry, column)) numbers.push_back(*number);
    }
    return numbers;
}

/// For "|" lists in which an entry's position has a meaning: a malformed entry reads 0 and keeps its place.
template <class T>
std::vector<T> NumbersByPosition(std::string_view cell, std::string_view column) {
    std::vector<T> numbers;
    for (const std::string_view entry : Entries(cell, '|')) numbers.push_back(Number<T>(entry, column).value_or(0));
    return numbers;
}

/// Drops the empty entries of a "|" list. The first malformed entry and all after it read 0.
template <class T>
std::vector<T> NumbersUntilMalformed(std::string_view cell, std::string_view errorPrefix) {
    const auto entries = SplitNonEmpty(cell, '|');
    std::vector<T> numbers(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto number = TryParse<T>(entries[i]);
        if (!number) {
            ReportAbandoned(errorPrefix, cell, entries[i]);
            break;
        }
        numbers[i] = *number;
    }
    return numbers;
}

/// Leaves `vector` as it is unless the cell starts with a number for each of its components.
template <class Vector>
void ReadVector(std::string_view cell, char separator, Vector& vector, std::string_view column) {
    const auto entries = Split(cell, separator);
    Vector read{};
    for (int i = 0; i < Vector::length(); ++i) {
        const auto component = i < std::ssize(entries) ? TryParse<float>(entries[i]) : std::nullopt;
        if (!component) return ReportMalformed(cell, column);
        read[i] = *component;
    }
    vector = read;
}

/// The entry at a position counted from 1; zero outside the list.
template <class T>
T NthOrZero(const std::vector<T>& list, int position) {
    return position >= 1 && position <= std::ssize(list) ? list[position - 1] : T{};
}

}  // namespace Common::Cells
