/*
 * Turns a chart written in beats into absolute music times, and throws when a round or note cannot
 * be laid out. The links are read first, as markers for the critical and show time stretches; then
 * each round in turn takes the notes that lie in it. A placed note is one shared object that its
 * round, noteQueue and noteAllList all point to, so a judgement written through one is seen
 * through the others.
 */
#include "dance/track/TrackTimeline.h"

#include <fmt/format.h>

#include "dance/track/TrackLines.h"
#include "engine/base/Error.h"

namespace Modules {
namespace {

/// How long before a critical stretch it is announced, and before a round its button hints appear.
constexpr float kWarningBeats = 4;

// `rounds` refers to the caller's data and must not outlive it. `links` is a copy, because the
// constructor runs CalcaBeginEndIndex on its elements.
struct Chart {
    const std::vector<TrackRound>& rounds;
    std::vector<TrackRoundLink> links;
};

Chart ChartFor(const TrackDanceEditorData& charts, DanceDifficultyLevel difficulty) {
    switch (difficulty) {
        case DanceDifficultyLevel::Easy: return {charts.EasyData, charts.EasyLink};
        case DanceDifficultyLevel::Normal: return {charts.NormalData, charts.NormalLink};
        case DanceDifficultyLevel::Hard: return {charts.HardData, charts.HardLink};
        default: throw Error(fmt::format("there is no track chart of difficulty {}", static_cast<int>(difficulty)));
    }
}

/// Whether two points are left of it after resampling.
bool IsLongEnough(LinePointData line) {
    return line.PointCount() >= 2 && line.GetLength() >= TrackLines::PointSpacingDistance;
}

// A round without camera lines passes, since all_of holds for an empty list.
bool CanBeDrawn(const TrackRound& round) {
    const auto isPath = [](const TrackRoundLine& line) { return IsLongEnough(LinePointData(line.Points)); };
    return round.Duration > 0 && round.AheadMoveTime > 0 && IsLongEnough(round.JoinLines()) &&
           std::ranges::all_of(round.CameraLineList, isPath);
}

// Both ends count. A round at quarter 32 with a Duration of 16 takes the quarters 32 to 48, so a
// note at 48 also fits a round that begins there.
bool LiesIn(const TrackNote& note, const TrackRound& round) {
    const int32_t quarters = QuarterIndexOf(note) - QuarterIndexOf(round);
    return quarters >= 0 && quarters <= round.Duration;
}

// Where links overlap, the first in the chart decides the type.
eNoteType TypeOf(const TrackNote& note, const std::vector<TrackRoundLink>& links) {
    const auto holdsNote = [&](const TrackRoundLink& link) { return link.IsInLink(note.Beat, note.NoteIndex); };
    const auto link = std::ranges::find_if(links, holdsNote);
    return link == links.end() ? eNoteType::Normal : link->RoundType;
}

}  // namespace

TrackTimeline::TrackTimeline(MusicData& song, const TrackDanceEditorData& charts, DanceDifficultyLevel difficulty)
    : oneBeatTime(song.OneBeatTime()),
      musicEndTime(song.EndTime()),
      noteLeadTime(song.GetBubbleNoteLeadBeat(static_cast<int>(difficulty)) * oneBeatTime) {
    Chart chart = ChartFor(charts, difficulty);
    for (TrackRoundLink& link : chart.links) {
        link.CalcaBeginEndIndex();
        AddMarkers(song, link);
    }

    // Notes that no round takes stay in this list and are dropped with it: they get no number, are
    // not shown and do not count in the perfect score.
    std::vector<TrackNote> unplaced = song.TrackNotes(difficulty);
    for (const TrackRound& stored : chart.rounds) {
        AddRound(song, stored.Clone());
        TrackRound& round = roundQueue.back();
        for (const TrackNote& note : unplaced) {
            if (LiesIn(note, round)) AddNote(song, round, note, TypeOf(note, chart.links));
        }
        // TrackUIPools ends the track when it recycles this note, so a round without notes has
        // nothing to trigger that.
        if (!round.NoteList.empty()) round.NoteList.back()->isLastNoteInRound = true;
        // A note on the boundary of two rounds belongs to the first.
        std::erase_if(unplaced, [&](const TrackNote& note) { return LiesIn(note, round); });
    }
}

// With beats of 0.5 s, a critical stretch at 10 s is announced at 8 s, and one at 1 s would be
// announced at -1 s and is moved to 0. The judge circle points are not limited in this way.
void TrackTimeline::AddMarkers(const MusicData& song, const TrackRoundLink& link) {
    const float begin = song.PerfectMoment(link.Beat, link.NoteIndex);
    const float end = begin + QuartersToSeconds(link.Duration, oneBeatTime);
    const auto withinMusic = [this](float time) { return std::max(0.0f, std::min(time, musicEndTime)); };
    if (link.RoundType == eNoteType::Critical) {
        challengeTimePoint.push_back(withinMusic(begin - kWarningBeats * oneBeatTime));
        displayCirtJudgeCirclePoint.push_back(begin);
        hideCirtJudgeCirclePoint.push_back(end);
    } else if (link.RoundType == eNoteType::Showtime) {
        beginShowTimePoint.push_back(withinMusic(begin));
        endShowTimePoint.push_back(withinMusic(end));
        showTimes.push_back({begin, end});
    }
}

void TrackTimeline::AddRound(const MusicData& song, TrackRound round) {
    if (!CanBeDrawn(round)) throw Error(fmt::format("the track at beat {} cannot be drawn", round.Beat));
    // The distance of AheadMoveTime is counted in quarters and the hints in whole beats, hence the
    // two conversions.
    round.BeginTime = song.PerfectMoment(round.Beat, round.NoteIndex);
    round.DisplayTime = round.BeginTime - QuartersToSeconds(round.AheadMoveTime, oneBeatTime);
    round.DisplayBtnTime = round.BeginTime - kWarningBeats * oneBeatTime;
    roundQueue.push_back(std::move(round));
}

void TrackTimeline::AddNote(const MusicData& song, TrackRound& round, const TrackNote& stored, eNoteType type) {
    if (stored.Duration < 0) throw Error(fmt::format("the note at beat {} ends before it begins", stored.Beat));
    const auto note = std::make_shared<TrackNote>(stored);
    note->NoteType = type;
    // Taken before the note is added, so the number equals its index in noteAllList. TrackScoring
    // looks notes up by that index and finds the next one at NoteNumb + 1.
    note->NoteNumb = static_cast<int32_t>(noteAllList.size());
    note->JudgeTime = song.PerfectMoment(note->Beat, note->NoteIndex, note->BeatType);
    note->DisplayTime = note->JudgeTime - QuartersToSeconds(round.AheadMoveTime, oneBeatTime);
    note->RangeList = JudgeRangesAround(note->JudgeTime);
    // The note can be hit until its last range ends. For a long note this is moved below to the
    // last range of its tail, so that it is not over while it is being held.
    note->HideTime = note->RangeList.back().EndTime;
    if (note->IsLong()) {
        note->secondJudgeTime = note->JudgeTime + QuartersToSeconds(note->Duration, oneBeatTime);
        note->SecondRangeList = JudgeRangesAround(note->secondJudgeTime);
        note->HideTime = note->SecondRangeList.back().EndTime;
    }
    round.NoteList.push_back(note);
    noteQueue.push_back(note);
    noteAllList.push_back(note);
}

}  // namespace Modules
