/// The track chart of a song: the lines that its notes lie on, and its critical and show-time stretches. The notes
/// themselves are in the song's `MusicData`. Every list is in order of time.
#pragma once

#include <vector>

#include "dance/MusicData.h"
#include "dance/track/LinePointData.h"
#include "engine/assets/Asset.h"

namespace Modules {

using TrackNotePtr = std::shared_ptr<TrackNote>;

inline constexpr int32_t NotePerBeat = 4;

/// Quarter beats from the song's first beat to a note, round or link.
template <class Placed>
int32_t QuarterIndexOf(const Placed& placed) {
    return placed.NoteIndex + NotePerBeat * (placed.Beat - 1);
}

constexpr float QuartersToSeconds(int32_t quarters, float oneBeatTime) {
    return oneBeatTime * quarters * 0.25f;
}

/// The order of a chart's lists.
struct TrackPositionComparer {
    template <class Placed>
    bool operator()(const Placed& a, const Placed& b) const {
        return std::pair(a.Beat, a.NoteIndex) < std::pair(b.Beat, b.NoteIndex);
    }
};
using TrackNoteComparer = TrackPositionComparer;
using TrackRoundComparer = TrackPositionComparer;
using TrackLinkComparer = TrackPositionComparer;

NAMED_ENUM(eLineType, int32_t, None, Line, Curve, Circle, Customs);

/// A piece of a track, or a camera path. Play reads only `Points` and `Ratio`.
struct TrackRoundLine {
    int32_t Index = 0;
    /// In units of the 1280x720 design, from its bottom left corner.
    std::vector<Vec2> Points;
    std::vector<Vec2> CtrlPoints;
    eLineType LType = eLineType::None;
    int32_t Segments = 0;
    /// Of a camera path: the share of the track's length at which it starts.
    float Ratio = 0;
    FIELDS(Index, Points, CtrlPoints, LType, Segments, Ratio)
};

/// One drawn track.
struct TrackRound {
    /// Only what the chart stores.
    TrackRound Clone() const;
    /// The pieces of `LineList`, end to end.
    LinePointData JoinLines() const;

    /// When the judge circle sets out.
    int32_t Beat = 0;
    int32_t NoteIndex = 0;
    /// In quarter beats, as is the lead of the head over the judge circle, and of that over the tail.
    int32_t Duration = 0;
    int32_t AheadMoveTime = 0;
    std::vector<TrackRoundLine> LineList;
    std::vector<TrackRoundLine> CameraLineList;
    FIELDS(Beat, NoteIndex, Duration, AheadMoveTime, LineList, CameraLineList)

    std::vector<TrackNotePtr> NoteList;
    /// Music times: of the head setting out, of the button hints, and of the judge circle setting out.
    float DisplayTime = 0;
    float DisplayBtnTime = 0;
    float BeginTime = 0;
    /// The button hints have been shown.
    bool IsDisplay = false;
    /// Made when the round becomes current.
    LinePointData PointData;
};

/// A critical or show-time stretch of `Duration` quarter beats.
struct TrackRoundLink {
    TrackRoundLink Clone() const { return {Beat, NoteIndex, Duration, RoundType}; }
    void CalcaBeginEndIndex();
    bool IsInLink(int32_t beat, int32_t noteIndex) const;

    int32_t Beat = 0;
    int32_t NoteIndex = 0;
    int32_t Duration = 0;
    eNoteType RoundType = eNoteType::None;
    FIELDS(Beat, NoteIndex, Duration, RoundType)

    int32_t beginIndex = 0;
    int32_t endIndex = 0;
};

class TrackDanceEditorData final : public Asset {
    REFLECTED(TrackDanceEditorData, Asset)

    std::vector<TrackRound> EasyData, NormalData, HardData;
    std::vector<TrackRoundLink> EasyLink, NormalLink, HardLink;
    FIELDS(EasyData, NormalData, HardData, EasyLink, NormalLink, HardLink)
};

}  // namespace Modules
