/// The score a grade needs in a song: the training camp's songs and the yacht's stages set their targets by it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Game.h"
#include "types/DanceGradeTypes.h"
#include "types/DanceTypes.h"

namespace Modules {

class MusicData;

/// The first integer of a "|"-separated list, empty pieces dropped and a piece that does not read counting as 0; 0
/// for a list with none.
int32_t DecodePercent(std::string_view text);

/// The grade's percent of the song's total in that mode, from row 0 of the mode's dance table; 0 for a grade
/// outside S to D or a mode outside the four.
int32_t GradePercent(eDanceGradeLevel level, DanceModeType mode);

/// percent x total / 100, truncated toward zero. `star` counts from 1. Worked out in 64 bits, as a percent of a
/// large total does not fit 32, and held to the 32-bit range. 0 for a mode outside the four or a difficulty
/// beyond the song's totals.
int32_t GradeScore(eDanceGradeLevel level, DanceModeType mode, uint32_t star, const MusicData& song);

}  // namespace Modules
