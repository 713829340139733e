/// What the notes of all modes have in common.
#pragma once

#include "core/Game.h"
#include "engine/reflect/Enum.h"

namespace Modules {

/// How a beat is divided.
NAMED_ENUM(BeatType, int32_t, ThirdNote = 3, FourthNote = 4);
/// A note's role in its chart.
NAMED_ENUM(eNoteType, int32_t, None, Normal, Rest, Critical, Showtime);
/// The higher, the better.
NAMED_ENUM(eNoteJudgeLevel, int32_t, Miss, Bad, Cool, Great, Perfect);
/// How far a mode's note controller has come.
NAMED_ENUM(DanceModelState, int32_t, None, Dancing, End);

/// Charts give a note's length in quarters of a beat; this is how many seconds they last at `bpm` beats a minute.
constexpr float QuarterBeatsToSeconds(int32_t quarters, float bpm) {
    constexpr float kQuartersPerMinute = 60.0f / 4;
    return static_cast<float>(quarters) * kQuartersPerMinute / bpm;
}

}  // namespace Modules
