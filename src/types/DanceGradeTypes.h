/// The grade of a dance's result, best first.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(eDanceGradeLevel, int32_t, None, S, A, B, C, D, Max);

}  // namespace Common
