/// The small lookups that the dance and its windows share.
#pragma once

#include <string>

#include "dance/NoteTypes.h"
#include "types/DanceTypes.h"

namespace Modules::DanceCommonDefine {

/// Localized; empty for anything but the four modes that a room offers.
std::string GetNameByMode(DanceModeType mode);
/// Localized; empty for `None`.
std::string GetNameByDanceDiff(DanceDifficultyLevel difficulty);

/// The number of note slots in one beat.
constexpr int GetBeatIndex(BeatType type) {
    return type == BeatType::FourthNote ? 4 : 3;
}

/// Anything but `Easy` and `Normal` counts as `Hard`.
template <class T>
T& ByDifficulty(DanceDifficultyLevel difficulty, T& easy, T& normal, T& hard) {
    if (difficulty == DanceDifficultyLevel::Easy) return easy;
    return difficulty == DanceDifficultyLevel::Normal ? normal : hard;
}

}  // namespace Modules::DanceCommonDefine
