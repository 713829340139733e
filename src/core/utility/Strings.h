/// Splitting, trimming and number parsing for the texts of tables, lists and server messages.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Common {

/// The pieces of `text` between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// As `Split`, without the empty pieces.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);

std::string_view Trim(std::string_view text);
/// Lower-cases the ASCII letters only.
std::string ToLower(std::string_view text);

/// A decimal number with an optional sign and surrounding white space; nothing when it does not fit a `T`.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    T value{};
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class T>
T ParseOrZero(std::string_view text) {
    return TryParse<T>(text).value_or(T{});
}

}  // namespace Common
