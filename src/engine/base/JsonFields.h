/// Reading the fields of JSON that a peer wrote. Unlike `value`, which throws for a field of another kind and converts
/// a number of any size, a field is either what its reader expects or left at the fallback. Include it only where
/// <nlohmann/json.hpp> is included already.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

/// The field `key` of `object`, or `fallback` when `object` is no object, the field is missing or null, or it is of
/// another kind than `T`. A number counts only when `T` holds it exactly: a whole number in the range of an integer
/// type, any number for a floating-point type.
template <class T, class JsonValue>
T FieldOr(const JsonValue& object, std::string_view key, T fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    const JsonValue& value = *found;
    if constexpr (std::same_as<T, bool>) {
        return value.is_boolean() ? value.template get<bool>() : fallback;
    } else if constexpr (std::same_as<T, std::string>) {
        return value.is_string() ? value.template get<std::string>() : fallback;
    } else if constexpr (std::floating_point<T>) {
        return value.is_number() ? static_cast<T>(value.template get<double>()) : fallback;
    } else {
        static_assert(std::integral<T>);
        if (value.is_number_unsigned()) {
            const auto number = value.template get<uint64_t>();
            return number <= static_cast<uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(number) : fallback;
        }
        if (value.is_number_integer()) {
            const auto number = value.template get<int64_t>();
            if (number < 0 && !std::numeric_limits<T>::is_signed) return fallback;
            if (number < static_cast<int64_t>(std::numeric_limits<T>::min())) return fallback;
            if (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return fallback;
            return static_cast<T>(number);
        }
        if (value.is_number_float()) {
            // A whole number written with a fraction or an exponent, as some writers do.
            const double number = value.template get<double>();
            if (!std::isfinite(number) || std::trunc(number) != number) return fallback;
            if (number < static_cast<double>(std::numeric_limits<T>::min()) ||
                number >= std::ldexp(1.0, std::numeric_limits<T>::digits))
                return fallback;
            return static_cast<T>(number);
        }
        return fallback;
    }
}

/// The same for a text, so that a literal fallback makes a `std::string`.
template <class JsonValue>
std::string FieldOr(const JsonValue& object, std::string_view key, const char* fallback) {
    return FieldOr<std::string>(object, key, std::string(fallback));
}

/// The same for a text, written over `out`, whose storage it keeps: for what is read again and again.
template <class JsonValue>
void AssignFieldOr(const JsonValue& object, std::string_view key, std::string& out, std::string_view fallback) {
    if (object.is_object()) {
        const auto found = object.find(key);
        if (found != object.end() && found->is_string()) {
            out = found->template get_ref<const typename JsonValue::string_t&>();
            return;
        }
    }
    out = fallback;
}

}  // namespace Engine
