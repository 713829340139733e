/*
 * Checks how a track chart turns into lines, rounds and timed notes, and how a drag becomes a
 * direction. The fixture supplies a song and an empty chart; a test fills the chart's rounds,
 * links and notes and then builds the timeline, which reads them at that moment. Charts that
 * cannot be played must throw while they are built. Lines and drags are tested on their own,
 * without a chart.
 */
#include "dance/track/TrackTimeline.h"
#include "dance/track/UI_DanceTrack.h"
#include "data/TableSet.h"
#include "tests/support/Folders.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Modules;

class TrackChartTest : public Testing::WorldTest {
protected:
    TrackChartTest() {
        song.BPM = 120;
        song.FirstBeatTime = 920;  // with the dance offset, beat 1 is at one second
        song.LastBeatTime = 8000;
    }

    // A round from the given beat, as long as that many quarter beats: 8 of them are two beats, or
    // one second at 120 a minute.
    static TrackRound Round(int32_t beat, int32_t quarters) {
        return {.Beat = beat, .Duration = quarters, .AheadMoveTime = 4, .LineList = {{.Points = {{0, 0}, {400, 0}}}}};
    }

    TrackTimeline Build() { return TrackTimeline(song, chart, DanceDifficultyLevel::Easy); }

    // Declared before the scope that refers to it, so the tables are built first and destroyed
    // last.
    TableSet tables = TableSet::Load(Testing::ContentFolder() / "package");
    TableSet::Scope scope{tables};
    MusicData song;
    TrackDanceEditorData chart;
};

TEST_F(TrackChartTest, ALineIsResampledAndReadThroughAWindow) {
    // The line is 64 + 36 = 100 long, so steps of 8 give points at 0 to 96, which is 13, and the
    // last 4 units fall away. A distance past the end gives the last point, with the index of the
    // point before it.
    LinePointData line({{0, 0}, {64, 0}, {64, 36}});
    line.ResetPoint(8);
    ASSERT_EQ(line.PointCount(), 13);
    int index = -1;
    EXPECT_EQ(line.GetPoint(index, -5), Vec2(0, 0));
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(glm::distance(line.GetPoint(index, 500), Vec2(64, 32)), 0, 0.001);
    EXPECT_EQ(index, 11);

    std::vector<Vec2> window(4);
    line.SetPoints(window, 7, {0, 1});
    EXPECT_EQ(window, (std::vector<Vec2>{{32, 1}, {40, 1}, {48, 1}, {56, 1}}));
    // Four points ending at index 2 would begin at -1, so the window slides to points 0 to 3 and
    // its last x is 24. Above, ending at 7, it held points 4 to 7.
    line.SetPoints(window, 2, {0, 0});
    EXPECT_EQ(window.back(), Vec2(24, 0));
    window.resize(14);
    line.SetPoints(window, 2, {0, 0});
    EXPECT_TRUE(log.TakeError("ref List.count > PointList.count"));
}

TEST_F(TrackChartTest, EachNoteBelongsToAtMostOneRound) {
    chart.EasyData = {Round(1, 8), Round(3, 8)};
    chart.EasyLink = {{1, 0, 8, eNoteType::Critical}, {13, 0, 40, eNoteType::Showtime}};
    // The rounds cover 1 to 2 s and 2 to 3 s. The note on beat 3 falls on their border at 2 s and
    // goes to the first round alone. The last note lies past 3 s, in no round, and is dropped.
    song.EasyTrackNotes = {{.Beat = 1, .BeatType = BeatType::ThirdNote, .NoteIndex = 1},
                           {.Beat = 3},
                           {.Beat = 4, .Duration = 4, .Channel = eTrackChannelType::LongBoth},
                           {.Beat = 5, .NoteIndex = 1}};

    const TrackTimeline timeline = Build();

    const std::vector<TrackNotePtr>& notes = timeline.noteAllList;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(timeline.roundQueue[0].NoteList, (std::vector{notes[0], notes[1]}));
    EXPECT_TRUE(notes[1]->isLastNoteInRound);
    EXPECT_EQ(notes[0]->NoteType, eNoteType::Critical);
    // The critical link runs from 1 s to 2 s with its end excluded, so the note at 2 s is normal.
    EXPECT_EQ(notes[1]->NoteType, eNoteType::Normal);
    EXPECT_FLOAT_EQ(notes[0]->JudgeTime, 1 + 0.5f / 3);
    EXPECT_FLOAT_EQ(notes[2]->DisplayTime, 2);
    EXPECT_FLOAT_EQ(notes[2]->secondJudgeTime, 3);
    EXPECT_GT(notes[2]->HideTime, 3);
    EXPECT_EQ(timeline.challengeTimePoint, std::deque{0.0f});
    EXPECT_EQ(timeline.endShowTimePoint, std::deque{8.0f});
    // Show time begins at 1 + 12 * 0.5 = 7 s, and its 40 quarter beats last 5 s.
    EXPECT_FLOAT_EQ(timeline.showTimes.at(0).end, 12);
}

TEST_F(TrackChartTest, ABrokenChartIsRefused) {
    EXPECT_THROW(TrackTimeline(song, chart, DanceDifficultyLevel::None), std::exception);
    chart.EasyData = {Round(1, 0)};
    EXPECT_THROW(Build(), std::exception);
    chart.EasyData = {Round(1, 8)};
    // The round is otherwise valid, so the camera line of a single point is the one reason left to
    // refuse it.
    chart.EasyData[0].CameraLineList = {{.Points = {{0, 0}}}};
    EXPECT_THROW(Build(), std::exception);
}

TEST(TrackInputTest, ADragIsJudgedByItsLengthAndAngle) {
    using enum eTrackDirection;
    // A drag counts from a length of 20. At exactly 45 degrees the vertical direction wins, while
    // 30 across and 29 up is still horizontal.
    const std::pair<Vec2, eTrackDirection> cases[] = {
        {{19, 0}, None}, {{20, 0}, Right}, {{-30, 29}, Left}, {{30, 30}, Up}, {{-30, -30}, Down}};
    for (const auto& [moved, direction] : cases) EXPECT_EQ(UI::TrackDragDirection(moved), direction);
}

}  // namespace
