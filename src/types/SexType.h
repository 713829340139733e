/// The sexes of roles, and which of them an item or an offer is for.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(SexType, uint8_t, Boy, Girl, Both);

/// Whether something meant for `wanted` is for a role of this sex.
constexpr bool Suits(SexType wanted, SexType sex) {
    return wanted == sex || wanted == SexType::Both;
}

/// Chooses from a pair of table columns: whoever is not a boy gets the female one.
template <class T>
const T& BySex(SexType sex, const T& male, const T& female) {
    return sex == SexType::Boy ? male : female;
}

}  // namespace Common
