/*
 * Turns the text of an enumerator list into name and value pairs and searches them in either
 * direction. The names are views into the declaration, so that text has to outlive the table.
 */
#include "engine/reflect/Enum.h"

#include <cstdlib>
#include <string>

#include "engine/base/Error.h"
#include "engine/reflect/Fields.h"

namespace Engine {

EnumTable::EnumTable(std::string_view declaration) {
    int64_t next = 0;
    for (const std::string_view entry : SplitList(declaration)) {
        if (const size_t equals = entry.find('='); equals != std::string_view::npos) {
            next = Evaluate(entry.substr(entry.find_first_not_of(' ', equals + 1)));
        }
        // As in C++, a value counts on from the entry before: "A, B, C = 5, D" gives 0, 1, 5, 6.
        m_entries.push_back({entry.substr(0, entry.find_first_of(" =")), next++});
    }
}

std::string_view EnumTable::NameOf(int64_t value) const {
    const auto entry = std::ranges::find(m_entries, value, &Entry::value);
    return entry == m_entries.end() ? std::string_view() : entry->name;
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry == m_entries.end() ? std::nullopt : std::optional(entry->value);
}

int64_t EnumTable::Evaluate(std::string_view expression) const {
    if (const std::optional<int64_t> earlier = ValueOf(expression)) return *earlier;

    const std::string literal(expression);
    char* end = nullptr;
    const int64_t value = std::strtoll(literal.c_str(), &end, 0);
    // An expression such as 1 << 3 stops the parse at the space and fails here; base 0 lets 0x10
    // through as 16.
    if (*end != '\0') Fail("the enumerator value '{}' is not a plain number", expression);
    return value;
}

}  // namespace Engine
