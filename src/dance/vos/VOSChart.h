/// A key-channel chart as a round plays it: one difficulty's notes with their times, judge bands, critical ends and the
/// links between the pieces of long notes, all worked out before the music starts.
///
///     VOSChart chart(*song, *vosData, DanceDifficultyLevel::Hard, VOSChart::LeadTime(2));
///     for (const VOSNotePtr& note : chart.totalNote) ...
#pragma once

#include <deque>
#include <span>

#include "dance/MusicData.h"
#include "dance/vos/VOSNote.h"

namespace Modules {

struct VOSChart {
    /// `bounds` are the eight judge bounds in milliseconds; by default the bubble setting's.
    VOSChart(const MusicData& song, const VOSMusicData& chart, DanceDifficultyLevel difficulty, float leadTime,
             std::span<const float> bounds = {});

    /// Seconds from a note's widget appearing to its perfect moment, for a fall speed.
    static float LeadTime(float fallSpeed) { return 3.2f / fallSpeed; }
    /// The same for a stored fall speed, held to the settings' range of 1 to 8; 2 for one that is not a number.
    static float LeadTimeOfStored(float storedSpeed);
    /// Seconds of music.
    float PerfectMoment(const VOSNote& note) const;

    // -1 when there is none.
    int16_t FindNextNoteIndex(const VOSNote& note) const;
    int16_t FindEndNoteIndex(const VOSNote& note) const;
    void SetLongNoteList(VOSNote& note) const;
    /// Whether the note lies in the critical stretch with that number.
    bool IsInCriticalRound(const VOSNote& note, size_t round) const;
    /// The note's `Beat` and `Note` as the warnings give them.
    static std::string Where(const VOSNote& note);

    /// Seconds of music from which to which the cameras of a show time play.
    struct ShowTimeWindow {
        float begin = 0;
        float end = 0;
    };
    /// One for every show-time marker, the first of the chart included.
    std::vector<ShowTimeWindow> ShowTimePoints() const;

    std::shared_ptr<VOSMusicData> vosMusicData;
    float bpm = 0;
    float oneBeatTime = 0;
    float noteLeadTime = 0;
    float musicBeginTime = 0;
    /// The playable notes in chart order; a note's `noteIndex` is its place here.
    std::vector<VOSNotePtr> totalNote;
    /// The critical and show-time markers that begin.
    std::deque<VOSNotePtr> rankLinkQueue;
    std::vector<CriticalRound> criteRoundList;
    /// When the keys appear.
    float showUITime = 0;

private:
    void Place(VOSNote& note) const;
    void MarkEnds();
};

}  // namespace Modules
