/// Enumerations whose names are data get them from their one declaration.
///
///     NAMED_ENUM(SexType, uint8_t, Boy, Girl, Both = 5);
///     EnumName(SexType::Girl);  ParseEnum<SexType>("Girl");  EnumValues<SexType>();
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int64_t value;
    };

    /// Values are whole-number literals or earlier names of the same enumeration.
    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return m_entries; }
    /// Empty for a value that has no name.
    std::string_view NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    int64_t Evaluate(std::string_view expression) const;

    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int64_t> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace Engine

#define NAMED_ENUM(Name, Underlying, ...)                          \
    enum class Name : Underlying;                                  \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    enum class Name : Underlying { __VA_ARGS__ }

/// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, Underlying, ...)                          \
    enum class Name : Underlying;                                         \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }                                                                     \
    enum class Name : Underlying { __VA_ARGS__ }
