/// The bands around a note's perfect moment, by which a hit is judged.
///
///     note.RangeList = JudgeRangesAround(note.JudgeTime);
///     const eNoteJudgeLevel level = Judge(note.RangeList, now).value_or(eNoteJudgeLevel::Miss);
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "dance/NoteTypes.h"

namespace Modules {

struct NoteJudgeRange {
    /// The player's calibration in seconds, set as each round starts. A positive one makes every band later.
    static float& AdjustOffset();

    bool IsInRange(float time) const;

    /// From the perfect moment: in milliseconds, but in beats for the arrow mode.
    float StartBeat = 0;
    float EndBeat = 0;
    /// The same on the clock that the note is judged by, in seconds; 0 until the note is placed.
    float StartTime = 0;
    float EndTime = 0;
    eNoteJudgeLevel RangeRank{};
};

using JudgeRanges = std::vector<NoteJudgeRange>;

/// The seven bands between eight bounds, from an early `Bad` over `Perfect` to a late one. Throws on fewer bounds.
JudgeRanges MakeJudgeRanges(std::span<const float> bounds);
/// The bands of the track, key-channel and bubble modes, which all judge by the bubble setting. Not yet placed.
JudgeRanges NoteJudgeRanges();
/// Those bands, placed around a moment.
JudgeRanges JudgeRangesAround(float perfectMoment);
/// The level of the first band that holds the time.
std::optional<eNoteJudgeLevel> Judge(std::span<const NoteJudgeRange> ranges, float time);

}  // namespace Modules
