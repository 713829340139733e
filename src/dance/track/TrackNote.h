/// One note of the track mode: what the song stores of it, and what a round adds.
#pragma once

#include "dance/NoteJudgeRange.h"
#include "engine/reflect/Fields.h"

namespace Modules {

NAMED_ENUM(eTrackChannelType, uint8_t, None, Single, Both, LongSingle, LongBoth, Slider);
NAMED_ENUM(eTrackDirection, int32_t, None, Up, Down, Left, Right);

struct TrackNote {
    /// The quarter beats for each combo step of a held note.
    static constexpr int32_t LongCalculateInterval = 2;

    bool IsLong() const { return Channel == eTrackChannelType::LongSingle || Channel == eTrackChannelType::LongBoth; }
    bool IsBoth() const { return Channel == eTrackChannelType::Both || Channel == eTrackChannelType::LongBoth; }

    /// From 1.
    int32_t Beat = 0;
    Modules::BeatType BeatType = Modules::BeatType::FourthNote;
    /// The slot within the beat.
    int32_t NoteIndex = 0;
    /// Of a long note, in quarter beats.
    int32_t Duration = 0;
    eTrackDirection Direction{};
    eTrackChannelType Channel{};
    /// A round replaces it with that of the note's stretch.
    eNoteType NoteType{};
    FIELDS(Beat, BeatType, NoteIndex, Duration, Direction, Channel, NoteType)

    /// Of the head, for a long note.
    eNoteJudgeLevel judgeLevel = eNoteJudgeLevel::Miss;
    /// Its place among all the notes of the round's chart.
    int32_t NoteNumb = 0;
    // Seconds of music. "Second" is the end of a long note.
    float DisplayTime = 0;
    float JudgeTime = 0;
    float secondJudgeTime = 0;
    float HideTime = 0;
    bool isShow = false;
    JudgeRanges RangeList;
    JudgeRanges SecondRangeList;
    bool isJudgeEnd = false;
    bool isJudgeSecond = false;
    bool isHitSecond = false;
    /// The combo steps that holding it has earned so far.
    int32_t LongNoteCenterCombo = 0;
    bool isLastNoteInRound = false;
};

}  // namespace Modules
