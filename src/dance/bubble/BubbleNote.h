/// One note of the bubble mode: what the song stores of it, and what a round adds.
#pragma once

#include "dance/NoteJudgeRange.h"
#include "engine/base/Math.h"
#include "engine/reflect/Fields.h"

namespace Modules {

NAMED_ENUM(eNoteChannel, int32_t, None, Single, Double, Long, Slide);

struct BubbleNote {
    /// The song's fields, with no range list: a round fills in the rest.
    BubbleNote Clone() const;
    bool IsCritical() const { return Type == eNoteType::Critical; }

    /// From 1.
    int32_t Beat = 0;
    Modules::BeatType BeatType = Modules::BeatType::FourthNote;
    /// The slot within the beat.
    int32_t NoteIndex = 0;
    /// Of a long note or a show time, in quarter beats.
    int32_t Duration = 0;
    eNoteChannel Channel{};
    eNoteType Type{};
    /// Under the window's note root. The second is the other circle of a double note.
    Vec2 Position{0};
    Vec2 Position_B{0};
    /// Of a slide note's arrow, in degrees.
    int32_t RotateAngle = 0;
    FIELDS(Beat, BeatType, NoteIndex, Duration, Channel, Type, Position, Position_B, RotateAngle)

    JudgeRanges RangeList;
    /// Seconds of music.
    float DisplayTime = 0;
    /// Its place in its chart.
    int32_t NodeNumb = 0;
};

/// The order in which a chart lists its notes: by beat, then by slot.
struct BubbleNoteComparer {
    bool operator()(const BubbleNote& a, const BubbleNote& b) const {
        return a.Beat != b.Beat ? a.Beat < b.Beat : a.NoteIndex < b.NoteIndex;
    }
};

}  // namespace Modules
