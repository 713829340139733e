/// The one field list that serves the wire codec, table rows, templates and the script bridge.
///
///     struct ItemInfo {
///         uint32_t m_nItemId = 0;
///         uint32_t m_nCount = 0;
///         FIELDS(m_nItemId, m_nCount)
///     };
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Class;

/// The way in to a field list, which may stand in a private section.
struct FieldAccess {
    template <class T>
    static constexpr bool kHasFields = requires { T::kFieldNames; };

    /// False when the list is only inherited.
    template <class T>
    static constexpr bool kHasOwnFields =
        requires { requires std::is_same_v<decltype(&T::FieldsOwner), void (T::*)()>; };

    template <class T>
    static constexpr std::string_view Names() {
        return T::kFieldNames;
    }

    template <class T, class Visitor>
    static constexpr decltype(auto) Apply(T& record, Visitor&& visitor) {
        return record.VisitFields(visitor);
    }
};

template <class T>
concept HasFields = FieldAccess::kHasFields<std::remove_const_t<T>>;

/// Calls `visitor(field1, field2, ...)` once, with all listed fields in order.
template <HasFields T, class Visitor>
constexpr decltype(auto) ApplyFields(T& record, Visitor&& visitor) {
    return FieldAccess::Apply(record, visitor);
}

/// Splits a declaration list, "a, b = 2, c", at its commas and trims the pieces.
std::vector<std::string_view> SplitList(std::string_view list);

template <HasFields T>
std::vector<std::string_view> FieldNames() {
    return SplitList(FieldAccess::Names<T>());
}

}  // namespace Engine

/// Lists a type's fields, after their declarations. A plain record lists inherited fields too; a `REFLECTED` class
/// lists only its own.
#define FIELDS(...)                                                              \
    friend struct ::Engine::FieldAccess;                                         \
    [[maybe_unused]] static constexpr const char* kFieldNames = "" #__VA_ARGS__; \
    [[maybe_unused]] void FieldsOwner() {}                                       \
    template <class Visitor>                                                     \
    constexpr decltype(auto) VisitFields(Visitor& visitor_) {                    \
        return visitor_(__VA_ARGS__);                                            \
    }                                                                            \
    template <class Visitor>                                                     \
    constexpr decltype(auto) VisitFields(Visitor& visitor_) const {              \
        return visitor_(__VA_ARGS__);                                            \
    }

/// Opens an `Object` class that templates can create by name and whose `FIELDS` are set, copied and scripted.
/// Its source file says `REFLECT(Name);` (engine/reflect/Class.h). What follows it is public.
#define REFLECTED(Name, BaseName)                \
public:                                          \
    using Base = BaseName;                       \
    using ReflectedSelf = Name;                  \
    static const ::Engine::Class& StaticClass(); \
    const ::Engine::Class& GetClass() const override;
