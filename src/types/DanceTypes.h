/// The modes and difficulties of a dance, and the groups of songs.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(DanceModeType, int32_t, All, VOS, Bubble, Audition, Track, MaxDanceMode, VOS_Guide = 10);
NAMED_ENUM(DanceDifficultyLevel, int32_t, None, Easy, Normal, Hard);
NAMED_ENUM(MusicLanguage, int32_t, All, English, Korean, SEA, Others, Collection, Max);

}  // namespace Common

namespace Common::Utility::LocalizationText {

// Display names, in the current language. A value without a name gives the empty text.
std::string GetDanceModeText(DanceModeType mode);
std::string GetCellRoomModeText(DanceModeType mode);
std::string GetFilterDanceModeText(DanceModeType mode);
std::string GetDanceDifficultyText(DanceDifficultyLevel level);

}  // namespace Common::Utility::LocalizationText
