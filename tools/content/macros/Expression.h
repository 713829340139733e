/// The small expression language between `$(` and `)`.
#pragma once

#include <functional>
#include <string_view>

#include "tools/content/framework/Source.h"

namespace Content {

using LookUpName = std::function<Source(std::string_view name)>;

/// False for an absent or empty value, `false`, 0, an empty text and an empty list.
bool IsTrue(const Source& value);

/// Evaluates numbers, 'texts', names, `a.key` (`.x` and `.y` of a pair), `a[i]`, + - * / %, comparisons, `not`, `and`,
/// `or` (which give one of their operands), and the functions sin, cos (of degrees), abs, floor and count.
Source Evaluate(std::string_view expression, const Source& place, const LookUpName& lookUp);

}  // namespace Content
