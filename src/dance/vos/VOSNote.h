/// The key-channel mode's chart: four keys, A to D from left to right, and notes that fly to them. A song's chart holds
/// the notes of the three difficulties; a round prepares its own copy of one of them (`VOSChart`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dance/DanceCommonDefine.h"
#include "dance/NoteJudgeRange.h"
#include "dance/NoteTypes.h"
#include "engine/assets/Asset.h"
#include "types/DanceTypes.h"

namespace Modules {

/// A to D are the keys; markers of show time and critical stretches lie on `Type`.
NAMED_ENUM(eVOSChannel, int32_t, None, A, B, C, D, Type);
/// Single, long and slide keys, as the chart editor names them.
NAMED_ENUM(eVOSNoteType, int32_t, None, 单键, 长键, 滑键, Rest, ShowTime, Critical);
NAMED_ENUM(eVOSLongType, int32_t, None, Start, Drag, Node, End);
NAMED_ENUM(eVOSDoubleType, int32_t, None, Head, End);
/// A marker's begin or end.
NAMED_ENUM(eVOSTypeNote, int32_t, None, Start, End);
/// Which of the four birth points a note flies from.
NAMED_ENUM(eVOSStartPos, int32_t, None, 出生点1, 出生点2, 出生点3, 出生点4);
/// Left and right.
NAMED_ENUM(eVOSSliderDir, int32_t, None, 左, 右);
NAMED_ENUM(eVOSColor, int32_t, None, aa, bb, cc, dd);

struct VOSNote;
using VOSNotePtr = std::shared_ptr<VOSNote>;

struct VOSNote {
    /// The stored fields and `DisplayTime`, `noteColor` and `DragLength`; the rest start fresh.
    VOSNotePtr Clone() const;
    /// Slots per beat.
    int32_t Slots() const { return DanceCommonDefine::GetBeatIndex(BeatType); }
    /// In quarter beats, as critical stretches count.
    int32_t SlotNumber() const { return Note + Beat * 4; }
    bool IsLong() const { return Type == eVOSNoteType::长键; }
    bool IsDouble() const { return doubleNoteType != eVOSDoubleType::None; }
    /// The note that the player plays a double with, or a long note's start.
    bool IsLongStart() const { return IsLong() && longNoteType == eVOSLongType::Start; }

    /// From 1.
    int32_t Beat = 0;
    Modules::BeatType BeatType = Modules::BeatType::FourthNote;
    /// The slot within the beat, from 0.
    int32_t Note = 0;
    eVOSChannel Channel = eVOSChannel::None;
    eVOSNoteType Type = eVOSNoteType::None;
    eVOSStartPos StartPos = eVOSStartPos::None;
    /// Of a marker, in quarter beats.
    int32_t Duration = 0;
    eVOSSliderDir SliderDir = eVOSSliderDir::None;
    /// Shared by the pieces of one long note.
    std::string startNote;
    eVOSLongType longNoteType = eVOSLongType::None;
    eVOSDoubleType doubleNoteType = eVOSDoubleType::None;
    eVOSChannel doubleOtherChannel = eVOSChannel::None;
    eVOSTypeNote typeNoteType = eVOSTypeNote::None;
    eNoteType NoteType = eNoteType::None;
    FIELDS(Beat, BeatType, Note, Channel, Type, StartPos, Duration, SliderDir, startNote, longNoteType, doubleNoteType,
           doubleOtherChannel, typeNoteType, NoteType)

    // Worked out as a round prepares its chart. Seconds of music.
    float DisplayTime = 0;
    eVOSColor noteColor = eVOSColor::None;
    int32_t DragLength = 0;
    /// The last note of a critical stretch.
    bool isCriticalEnd = false;
    float PrefectTime = 0;
    /// Positions in the round's list of playable notes; -1 when unset.
    int16_t noteIndex = -1;
    int16_t nextIndex = -1;
    int16_t endIndex = -1;
    /// Of a long note's start: its drag and end pieces.
    std::vector<VOSNotePtr> longNoteList;
    JudgeRanges RangeList;
};

/// By beat, then slot, then channel.
struct VOSNoteComparer {
    bool operator()(const VOSNote& a, const VOSNote& b) const;
    bool operator()(const VOSNotePtr& a, const VOSNotePtr& b) const { return (*this)(*a, *b); }
};

/// A stretch of critical notes, in quarter beats; both ends belong to it.
struct CriticalRound {
    explicit CriticalRound(const VOSNote& marker);
    bool IsIn(const VOSNote& note) const;

    int32_t beginNode = 0;
    int32_t endNode = 0;
};

/// A ".vos" file holds its fields as JSON.
class VOSMusicData final : public Asset {
    REFLECTED(VOSMusicData, Asset)

    /// Its lists sorted.
    std::shared_ptr<VOSMusicData> Clone() const;
    void Reset();
    /// Copies of a difficulty's notes (3 hard, 2 normal, anything else easy), without rests, empty long pieces and
    /// markers that neither begin nor end.
    std::vector<VOSNotePtr> GetScoreNotes(int32_t difficulty) const;
    std::vector<VOSNote>& Notes(DanceDifficultyLevel difficulty);

    std::string Name;
    std::vector<VOSNote> EasyVOSNotes;
    std::vector<VOSNote> NormalVOSNotes;
    std::vector<VOSNote> HardVOSNotes;
    FIELDS(Name, EasyVOSNotes, NormalVOSNotes, HardVOSNotes)
};

}  // namespace Modules
