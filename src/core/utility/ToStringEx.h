/// Dumps maps and lists as indented text, for logs. Keys and values are numbers or texts, or lists of them.
#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include "core/utility/Format.h"

namespace Common::Utility::ToStringEx {

/// The dump of a missing collection.
inline constexpr std::string_view Non = "--NULL--";

/// The line format of a nesting depth.
constexpr std::string_view FixFormat(int floor) {
    if (floor == 1) return "\t\t| [{0}]--[{1}] \n";
    if (floor == 2) return "\t\t\t| [{0}]--[{1}] \n";
    return "\t| [{0}]--[{1}] \n";
}

inline std::string FixString(std::string& sb) {
    return sb += '\n';
}

template <std::ranges::range List>
void ListToString(const List& list, std::string& sb, int floor = 0) {
    int index = 0;
    for (const auto& element : list) sb += Text::Format(FixFormat(floor), index++, element);
}

template <std::ranges::range Map>
void DicToString(const Map& dic, std::string& sb, int floor = 0) {
    for (const auto& [key, value] : dic) {
        if constexpr (std::convertible_to<decltype(value), Text::FormatArgument>) {
            sb += Text::Format(FixFormat(floor), key, value);
        } else {
            sb += Text::Format(FixFormat(floor), key, "----\n");
            ListToString(value, sb, floor + 1);
        }
    }
}

template <std::ranges::range List>
std::string ListToString(const List* list, int floor = 0) {
    if (!list) return std::string(Non);
    std::string sb;
    ListToString(*list, sb, floor);
    return FixString(sb);
}

template <std::ranges::range Map>
std::string DicToString(const Map* dic, int floor = 0) {
    if (!dic) return std::string(Non);
    std::string sb;
    DicToString(*dic, sb, floor);
    return FixString(sb);
}

}  // namespace Common::Utility::ToStringEx
