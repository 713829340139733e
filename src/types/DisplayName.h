/// Looks up the display name of an enumeration's value. Only the source files that name the values include it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/Localization.h"

namespace Common::Utility::LocalizationText {

/// The text of `value`'s key among `names`, in the current language; empty for a value without one.
template <class Enum>
std::string DisplayName(Enum value, std::initializer_list<std::pair<Enum, std::string_view>> names) {
    for (const auto& [candidate, key] : names) {
        if (candidate == value) return Engine::Localize(key);
    }
    return "";
}

}  // namespace Common::Utility::LocalizationText
