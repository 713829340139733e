/// A track chart laid out on the music clock, once, so that playing it only compares the time with a few queues.
#pragma once

#include <deque>

#include "dance/track/TrackDanceEditorData.h"

namespace Modules {

struct TrackTimeline {
    struct Span {
        float begin = 0;
        float end = 0;
    };

    /// Throws for a difficulty without a chart, and for a track that cannot be drawn.
    TrackTimeline(MusicData& song, const TrackDanceEditorData& chart, DanceDifficultyLevel difficulty);

    // All times are seconds of music.
    float oneBeatTime = 0;
    float musicEndTime = 0;
    /// How long a note's circle takes to close.
    float noteLeadTime = 0;

    /// The notes that lie in a round, by `NoteNumb`.
    std::vector<TrackNotePtr> noteAllList;
    /// What has not been shown or finished yet; the first of each is the current one.
    std::deque<TrackNotePtr> noteQueue;
    std::deque<TrackRound> roundQueue;

    std::deque<float> challengeTimePoint;
    std::deque<float> displayCirtJudgeCirclePoint, hideCirtJudgeCirclePoint;
    /// Kept within the music.
    std::deque<float> beginShowTimePoint, endShowTimePoint;
    /// As the chart has them, for the cameras.
    std::vector<Span> showTimes;

private:
    void AddMarkers(const MusicData& song, const TrackRoundLink& link);
    void AddRound(const MusicData& song, TrackRound round);
    void AddNote(const MusicData& song, TrackRound& round, const TrackNote& stored, eNoteType type);
};

}  // namespace Modules
