// The track mode's charts: a track for each section of a song, with the melody's notes on it.

#include <glm/gtx/spline.hpp>
#include <nlohmann/json.hpp>

#include "dance/DanceCommonDefine.h"
#include "dance/track/TrackScoring.h"
#include "data/tables/Config_t_dance_tra.h"
#include "engine/reflect/ReadJson.h"
#include "tools/content/charts/Song.h"

namespace Content::Charts {
namespace {

using namespace Modules;

constexpr int kShortestLead = 2 * kQuartersPerBeat;
// More steps give a smoother line with more points, and let `Trace` overshoot its length by less.
constexpr int kStepsBetweenPoints = 16;
constexpr Vec2 kScreenCenter{640, 360};
/// A double note opens every so many bars.
constexpr int kBarsBetweenDoubles = 2;

Vec2 ReadPoint(const Source& point) {
    const std::vector<float> xy = point.Floats(2);
    return {xy[0], xy[1]};
}

/// The first `length` units of an endless figure.
std::vector<Vec2> Trace(const Source& figure, float length) {
    figure.AllowKeys({"name", "points", "shift"});
    const std::vector<Source>& points = figure["points"].Items();
    const int count = static_cast<int>(points.size());
    if (count < 2) figure.Fail("a figure needs two points");
    const Vec2 shift = figure["shift"] ? ReadPoint(figure["shift"]) : Vec2(0);
    // Any index maps to a point of the figure, moved by the shift once per repeat. Adding `count`
    // before dividing makes -1 work, which the spline asks for at the start: with four points, -1
    // is the last point one shift back, and 5 is the second point one shift on.
    const auto point = [&](int index) {
        const int repeat = (index + count) / count - 1;
        return ReadPoint(points[index - repeat * count]) + shift * static_cast<float>(repeat);
    };

    std::vector<Vec2> line{point(0)};
    // Each pass goes a sixteenth of the way from one point to the next, so step 17 lies just past
    // the second point. The line ends with the first step that uses up the length, and so may be
    // slightly longer than asked.
    for (int step = 1; length > 0; ++step) {
        const int from = step / kStepsBetweenPoints;
        const float share = static_cast<float>(step % kStepsBetweenPoints) / kStepsBetweenPoints;
        line.push_back(glm::catmullRom(point(from - 1), point(from), point(from + 1), point(from + 2), share));
        const float advance = glm::distance(line.back(), line[line.size() - 2]);
        // A step without advance would leave `length` as it was, and a figure whose points all
        // coincide would never end.
        if (advance == 0) figure.Fail("two neighbouring points are the same");
        length -= advance;
    }
    return line;
}

/// Holds the judge circle still on the screen once it has come half way across.
void FollowFromCenter(TrackRound& round) {
    LinePointData track = round.JoinLines();
    const std::vector<Vec2>& points = track.PointList;
    const auto start = std::ranges::find_if(points, [](Vec2 point) { return point.x >= kScreenCenter.x; });
    // A path needs two points. A track that gets to the centre too late, or never, keeps its
    // camera list as it is.
    if (points.end() - start < 2) return;

    TrackRoundLine path{.Points = {start, points.end()}, .LType = eLineType::Curve};
    // The share of the track that lies before the path: with 1500 of 2000 units left, it is 0.25.
    path.Ratio = 1 - LinePointData(path.Points).GetLength() / track.GetLength();
    // `start` points into the joined track and not into the path's own copy, so the offset stays
    // the same while the points move.
    for (Vec2& point : path.Points) point += kScreenCenter - *start;
    round.CameraLineList.push_back(std::move(path));
}

std::vector<TrackRound> LayTracks(const Song& song, DanceDifficultyLevel difficulty) {
    const Source recipe = song.job.Yaml("dance/tracks.yaml");
    const std::vector<Source>& figures = recipe["figures"].Items();
    if (figures.empty()) recipe.Fail("there are no figures");
    const int level = static_cast<int>(difficulty);
    // The levels must count from 1 in the order of `kDifficulties`, as they index the speeds here
    // and turn the figures below.
    const float speed = recipe["speeds"].Floats(std::size(kDifficulties))[level - 1];
    // A note must be on the track by the time its circle starts to close.
    const int circleLead = static_cast<int>(std::ceil(song.data.GetBubbleNoteLeadBeat(level) * kQuartersPerBeat));
    // In quarter beats, rounded up so that the track is never late: a lead of 2.3 beats becomes
    // 10, while one of 1.5 becomes 6 and is raised to 8.
    const int lead = std::max(kShortestLead, circleLead);
    const Stretch playing = song.rhythm.playing;

    std::vector<TrackRound> rounds;
    for (const Sound::Section& section : song.rhythm.score.sections) {
        const int begin = std::max(static_cast<int>(section.beat * kQuartersPerBeat), playing.begin);
        int end = std::min(static_cast<int>((section.beat + section.beats) * kQuartersPerBeat), playing.end);
        // Its tail must be gone before the next track's head sets out.
        if (end < playing.end) end -= 2 * lead;
        // With a lead of 8, a section of 64 quarters before the last keeps 48, and one of 16 or
        // fewer gets no track. Onsets that fall between tracks are dropped by `PlaceNotes`.
        if (end <= begin) continue;

        // Counts the tracks laid so far, so a skipped section uses up no figure. Each level starts
        // one figure further on: with three figures, level 2 takes the second, the third, then the
        // first.
        const Source& figure = figures[(rounds.size() + level - 1) % figures.size()];
        TrackRound round{BeatOf(begin), NoteIndexOf(begin), end - begin, lead};
        round.LineList.push_back(
            {.Points = Trace(figure, speed * round.Duration / kQuartersPerBeat), .LType = eLineType::Curve});
        // Must come after the line is added, since the camera's path is cut from it.
        if (figure["shift"]) FollowFromCenter(round);
        rounds.push_back(std::move(round));
    }
    return rounds;
}

std::vector<TrackRoundLink> MarkStretches(const Rhythm& rhythm) {
    std::vector<TrackRoundLink> links;
    const auto add = [&](Stretch stretch, eNoteType type) {
        links.push_back({BeatOf(stretch.begin), NoteIndexOf(stretch.begin), stretch.Length(), type});
    };
    for (const Stretch run : rhythm.criticalRuns) add(run, eNoteType::Critical);
    if (rhythm.showTime) add(*rhythm.showTime, eNoteType::Showtime);
    std::ranges::stable_sort(links, TrackLinkComparer());
    return links;
}

/// Turns onsets into notes, one after the other.
class NoteWriter {
public:
    TrackNote Write(const Onset& onset) {
        const TrackNote note{.Beat = BeatOf(onset.quarter),
                             .NoteIndex = NoteIndexOf(onset.quarter),
                             .Duration = onset.hold,
                             .Direction = ChooseSide(onset),
                             .Channel = ChooseChannel(onset),
                             .NoteType = onset.isCritical ? eNoteType::Critical : eNoteType::Normal};
        // Set only after the note is built, because `ChooseSide` compares the onset with the one
        // before it.
        m_previous = onset;
        return note;
    }

private:
    /// The right hand follows the melody up and the left down, but quick or repeated notes change hands.
    eTrackDirection ChooseSide(const Onset& onset) {
        // The previous gap is the distance to this onset unless some in between were dropped.
        // Onsets that fill a rest copy the height before them and so alternate hands. The very
        // first note meets a gap of 0, changes hands and goes right.
        const bool changesHands = m_previous.gap < kQuartersPerBeat || onset.height == m_previous.height;
        m_isRight = changesHands ? !m_isRight : onset.height > m_previous.height;
        return m_isRight ? eTrackDirection::Right : eTrackDirection::Left;
    }

    eTrackChannelType ChooseChannel(const Onset& onset) {
        // Holds come first, so one that opens a double's bar or lies in show time stays a long
        // note. The first is single, the second for both, and so on across all tracks.
        if (onset.hold > 0) return ++m_holds % 2 == 0 ? eTrackChannelType::LongBoth : eTrackChannelType::LongSingle;
        if (onset.quarter % (kBarsBetweenDoubles * kQuartersPerBar) == 0) return eTrackChannelType::Both;
        return onset.isShowTime ? eTrackChannelType::Slider : eTrackChannelType::Single;
    }

    Onset m_previous;
    bool m_isRight = false;
    int m_holds = 0;
};

// One writer serves all the tracks, so hands and holds carry on from one to the next. The order of
// `rounds` is the order of the notes.
std::vector<TrackNote> PlaceNotes(std::vector<Onset> onsets, const std::vector<TrackRound>& rounds) {
    std::vector<TrackNote> notes;
    NoteWriter writer;
    for (const TrackRound& round : rounds) {
        const int begin = QuarterIndexOf(round);
        const int end = begin + round.Duration;
        for (Onset onset : onsets) {
            // An onset right on the track's end still counts. It cannot land on the next track
            // too, as `LayTracks` leaves two leads free between them.
            if (onset.quarter < begin || onset.quarter > end) continue;
            // A hold that would outlast its track becomes a tap rather than a shorter hold: on a
            // track that ends at 48, an onset at 44 keeps a hold of 4 but loses one of 6. This
            // changes a copy and comes before `Write`, which picks the channel by the hold.
            if (onset.quarter + onset.hold > end) onset.hold = 0;
            notes.push_back(writer.Write(onset));
        }
    }
    return notes;
}

int32_t FullScore(const Song& song, const std::vector<TrackNote>& notes) {
    Item_t_dance_tra row;
    ReadJson(RefTo(row), song.job.Yaml("tables/dance.yaml")["dance_tra"].ToJson());
    std::vector<TrackNotePtr> numbered;
    for (TrackNote note : notes) {
        // Numbers run from 0 in the order of the notes, and are set on copies; the song's own
        // notes stay as they were.
        note.NoteNumb = static_cast<int32_t>(numbered.size());
        numbered.push_back(std::make_shared<TrackNote>(note));
    }
    return TrackScoring(TrackScoreValues(row), numbered).TotalNoteScore();
}

void AddTracks(Song& song) {
    TrackDanceEditorData chart;
    // The stretches belong to the song, so the three difficulties share them.
    chart.EasyLink = chart.NormalLink = chart.HardLink = MarkStretches(song.rhythm);
    for (const DanceDifficultyLevel difficulty : kDifficulties) {
        // A reference into the chart, so the tracks laid here are in the record written at the
        // end. The notes go into the song's data instead.
        std::vector<TrackRound>& rounds =
            DanceCommonDefine::ByDifficulty(difficulty, chart.EasyData, chart.NormalData, chart.HardData);
        rounds = LayTracks(song, difficulty);
        song.data.TrackNotes(difficulty) = PlaceNotes(song.rhythm.Onsets(difficulty), rounds);
        // Totals are appended in the order of `kDifficulties`: easy, normal, hard.
        song.data.TotalScoreTrack.push_back(FullScore(song, song.data.TrackNotes(difficulty)));
    }
    WriteRecord(song.job, "AssetData/trackdata/" + song.name + "_track_asset.u", song.name + ".tracks", RefTo(chart));
}

const ChartRegistration kCharts(AddTracks);

}  // namespace
}  // namespace Content::Charts
