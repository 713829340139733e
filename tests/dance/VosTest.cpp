/*
 * Checks how a key chart is prepared for play and what the judged steps earn. The fixture holds a
 * small sample chart, which some tests replace; preparing it yields the notes in playing order
 * with times, judging ranges and links, and the scoring is then built over that list. Playing
 * feeds it one level for each step, and the marks it sends are collected for comparison. A test
 * has to change the chart before preparing it. Steps are not notes: a double is one step, and a
 * long note is several.
 */
#include "dance/DanceEvents.h"
#include "dance/vos/VOSChart.h"
#include "dance/vos/VOSScoring.h"
#include "data/tables/Config_t_dance_vos.h"
#include "tests/support/EventsTest.h"
#include "tests/support/LogWatch.h"

namespace {

using namespace Modules;
using Level = eNoteJudgeLevel;
using Channel = eVOSChannel;
using RoundScore = Network::GameMsg_C2S_SyncRoundScore;

// Eight edges in milliseconds around a note's exact time, which bound seven ranges. The middle
// one, from -60 to 60, is Perfect.
constexpr std::array<float, 8> kBands{-220, -160, -110, -60, 60, 110, 160, 220};

VOSNote Tap(int beat, int slot, Channel channel, eNoteType role = eNoteType::Normal) {
    return {.Beat = beat, .Note = slot, .Channel = channel, .Type = eVOSNoteType::单键, .NoteType = role};
}

// One piece of a long note. The start and the end are separate entries, and the tests give the
// pieces that belong together the same name and channel.
VOSNote Piece(int beat, int slot, Channel channel, eVOSLongType type, const char* name = "hold") {
    return {.Beat = beat,
            .Note = slot,
            .Channel = channel,
            .Type = eVOSNoteType::长键,
            .startNote = name,
            .longNoteType = type,
            .NoteType = eNoteType::Normal};
}

// An entry on the Type channel that marks a stretch of the given number of quarter beats; it is
// not a note to be played.
VOSNote Marker(int beat, int slot, eVOSNoteType type, int quarters) {
    return {.Beat = beat,
            .Note = slot,
            .Channel = Channel::Type,
            .Type = type,
            .Duration = quarters,
            .typeNoteType = eVOSTypeNote::Start};
}

class VosTest : public Testing::EventsTest, public Object {
protected:
    // In playing order: a tap, a double, a long note from beat 5 to the third quarter of beat 6, a
    // critical tap and slide under a marker, a rest and two taps. That is nine notes to play, but
    // 13 steps to judge.
    VosTest() {
        song.BPM = 120;
        VOSNote head = Tap(2, 0, Channel::B);
        head.doubleNoteType = eVOSDoubleType::Head;
        head.doubleOtherChannel = Channel::D;
        VOSNote partner = Tap(2, 0, Channel::D);
        partner.doubleNoteType = eVOSDoubleType::End;
        VOSNote slide = Tap(8, 2, Channel::B, eNoteType::Critical);
        slide.Type = eVOSNoteType::滑键;
        slide.SliderDir = eVOSSliderDir::右;
        // Stored out of order: a round sorts its copy.
        chart.HardVOSNotes = {Tap(11, 0, Channel::A),
                              Tap(10, 0, Channel::D),
                              Tap(1, 0, Channel::A),
                              head,
                              partner,
                              Piece(5, 0, Channel::C, eVOSLongType::Start),
                              Piece(6, 2, Channel::C, eVOSLongType::End),
                              Marker(8, 0, eVOSNoteType::Critical, 4),
                              Tap(8, 0, Channel::A, eNoteType::Critical),
                              slide,
                              {.Beat = 9, .Type = eVOSNoteType::Rest}};
    }

    VOSChart Prepare(float leadTime = 1.6f) const {
        return VOSChart(song, chart, DanceDifficultyLevel::Hard, leadTime, kBands);
    }

    VOSScoring Begin(const VOSChart& prepared) {
        VOSScoring scoring(row, ParseComboSteps(row.f_VOSComboNum, row.f_VOSComboCoefficient), prepared.totalNote);
        scoring.onRoundScore = Bind(this, [this](const RoundScore& score) { sent.push_back(score); });
        return scoring;
    }

    /// Every step of the sample chart at its moment, with the levels given in order; Perfect for the rest.
    void PlayAll(VOSScoring& scoring, const VOSChart& prepared, std::vector<Level> levels = {}) {
        size_t next = 0;
        // One level is taken for each step, not for each note, so the sample's long note uses up
        // seven of them.
        const auto level = [&] { return next < levels.size() ? levels[next++] : Level::Perfect; };
        for (const VOSNotePtr& note : prepared.totalNote) {
            // The double is judged once, through its head, which stands for both channels.
            if (note->doubleNoteType == eVOSDoubleType::End) continue;
            // The later pieces of a long note are covered by the steps counted from its start
            // piece.
            if (note->IsLong() && note->longNoteType != eVOSLongType::Start) continue;
            if (!note->IsLong()) {
                scoring.calcNoteScore(*note, note->Channel, level(), false, note->PrefectTime);
                continue;
            }
            // The sample's hold lasts six quarter beats: its head and one step for each quarter
            // make seven. At 120 beats a minute a quarter is 0.125 s, and the last step carries
            // the flag that ends the note.
            const int steps = 7;
            for (int step = 1; step <= steps; ++step) {
                const float time = note->PrefectTime + 0.125f * static_cast<float>(step - 1);
                scoring.calcNoteScore(*note, note->Channel, level(), step == steps, time);
            }
        }
    }

    template <class T>
    std::vector<T> Sent(T RoundScore::* field) const {
        std::vector<T> values;
        for (const RoundScore& score : sent) values.push_back(score.*field);
        return values;
    }

    MusicData song;
    VOSMusicData chart;
    // Combos above 10 pay 110 percent and those above 20 pay 120. A completed critical stretch
    // adds 2000 for each of its notes, at a coefficient of 100 percent.
    Item_t_dance_vos row{.f_VOSPerfectCoefficient = 100,
                         .f_VOSGreateCoefficient = 80,
                         .f_VOSCoolCoefficient = 60,
                         .f_VOSBadCoefficient = 30,
                         .f_VOSComboNum = "10|20",
                         .f_VOSComboCoefficient = "110|120",
                         .f_VOSBurstCoefficient = 150,
                         .f_SingleBaseScore = 200,
                         .f_DoubleBondBasisScore = 400,
                         .f_LongBondBasisScore = 300,
                         .f_SlipBondBasisScore = 300,
                         .f_VOSRewardCoefficient = 100,
                         .f_VOSBurstScore = 2000};
    std::vector<RoundScore> sent;
};

TEST_F(VosTest, PreparesTimesBandsAndLinks) {
    const VOSChart prepared = Prepare();

    // Beat 1 of a 120 beats a minute song lies at the dance offset; the rest and the marker are not played.
    ASSERT_EQ(prepared.totalNote.size(), 9u);
    EXPECT_FLOAT_EQ(prepared.totalNote[0]->PrefectTime, 0.08f);
    // 0.08 - 1.6 would lie before the song, so the time is held at 0.
    EXPECT_FLOAT_EQ(prepared.totalNote[0]->DisplayTime, 0);
    EXPECT_FLOAT_EQ(prepared.totalNote.back()->PrefectTime, 0.08f + 10 * 0.5f);
    EXPECT_FLOAT_EQ(prepared.totalNote.back()->DisplayTime, 0.08f + 10 * 0.5f - 1.6f);
    // A double's partner comes after it, by channel.
    EXPECT_EQ(prepared.totalNote[1]->Channel, Channel::B);
    EXPECT_EQ(prepared.totalNote[2]->Channel, Channel::D);

    const VOSNote& tap = *prepared.totalNote[0];
    ASSERT_EQ(tap.RangeList.size(), 7u);
    // Range 3 is the middle one of the seven, between the fourth and fifth edges. The times stored
    // are in seconds and absolute, not offsets from the note.
    EXPECT_EQ(tap.RangeList[3].RangeRank, Level::Perfect);
    EXPECT_FLOAT_EQ(tap.RangeList[3].StartTime, 0.08f - 0.06f);
    EXPECT_FLOAT_EQ(tap.RangeList[6].EndTime, 0.08f + 0.22f);

    const VOSNote& start = *prepared.totalNote[3];
    EXPECT_EQ(start.nextIndex, 4);
    EXPECT_EQ(start.endIndex, 4);
    // The list holds the pieces that follow the start, without the start itself.
    ASSERT_EQ(start.longNoteList.size(), 1u);
    EXPECT_EQ(start.longNoteList[0]->longNoteType, eVOSLongType::End);

    // The critical stretch ends with the slide, as the next note lies outside it.
    ASSERT_EQ(prepared.criteRoundList.size(), 1u);
    EXPECT_TRUE(prepared.totalNote[6]->isCriticalEnd);
    EXPECT_EQ(std::ranges::count_if(prepared.totalNote, &VOSNote::isCriticalEnd), 1);
    // The first note's time less the lead time and one more second is negative, so this is held at
    // 0 as well.
    EXPECT_FLOAT_EQ(prepared.showUITime, 0);
}

/// The walk that finds the ends of critical stretches gives the chart's last note an end whatever its kind.
TEST_F(VosTest, ShowTimeMarkersAppearLaterAndTheLastNoteEndsAStretch) {
    // The show time is due at 0.08 + 8 * 0.5 = 4.08 s and is displayed half a second after that,
    // whereas a note is displayed ahead of its time.
    chart.HardVOSNotes = {Marker(9, 0, eVOSNoteType::ShowTime, 32), Tap(12, 0, Channel::A, eNoteType::Critical),
                          Tap(13, 0, Channel::B)};
    const VOSChart prepared = Prepare();

    ASSERT_EQ(prepared.rankLinkQueue.size(), 1u);
    EXPECT_FLOAT_EQ(prepared.rankLinkQueue[0]->PrefectTime, 4.08f);
    EXPECT_NEAR(prepared.rankLinkQueue[0]->DisplayTime, 4.58f, 1e-5);
    EXPECT_TRUE(prepared.totalNote.back()->isCriticalEnd);
    // The marker does not count here: the first note to play is on beat 12, at 0.08 + 5.5 s, and
    // the lead time and one more second are taken off it.
    EXPECT_NEAR(prepared.showUITime, 0.08f + 5.5f - 1.6f - 1, 1e-5);
}

/// A chart that opens with show time still gets cameras for it.
TEST_F(VosTest, EveryShowTimeGetsItsCameras) {
    chart.HardVOSNotes = {Marker(9, 0, eVOSNoteType::ShowTime, 32), Tap(20, 0, Channel::A),
                          Marker(25, 0, eVOSNoteType::ShowTime, 16), Tap(40, 0, Channel::B)};
    const VOSChart prepared = Prepare();

    const std::vector<VOSChart::ShowTimeWindow> windows = prepared.ShowTimePoints();
    ASSERT_EQ(windows.size(), 2u);
    // 32 quarter beats at 120 a minute last 4 s; the cameras stop a lead time before the end.
    EXPECT_NEAR(windows[0].begin, 4.58f, 1e-5);
    EXPECT_NEAR(windows[0].end, 4.58f + 4 - 1.6f, 1e-5);
    // Beat 25 lies 24 beats, or 12 s, after the first, and half a second is added as for the first
    // window. Its 16 quarter beats last 2 s, which leaves 0.4 s after the lead time is taken off.
    EXPECT_NEAR(windows[1].begin, 0.08f + 12 + 0.5f, 1e-5);
    EXPECT_NEAR(windows[1].end, windows[1].begin + 2 - 1.6f, 1e-5);
}

TEST_F(VosTest, MissingLongPiecesAreWarnedAndLeftUnlinked) {
    chart.HardVOSNotes = {Piece(1, 0, Channel::A, eVOSLongType::Start, "lonely")};
    Testing::LogWatch log;
    const VOSChart prepared = Prepare();
    EXPECT_TRUE(log.TakeWarning("not find long start next Note: 1 0"));
    EXPECT_TRUE(log.TakeWarning("not find long Node end Note: 1 0"));
    // The lone start is kept in the chart, and -1 tells that it has neither a next piece nor an
    // end.
    EXPECT_EQ(prepared.totalNote.at(0)->nextIndex, -1);
    EXPECT_EQ(prepared.totalNote.at(0)->endIndex, -1);
}

/// A slot beyond its beat would give a long note fewer than no steps, and the round would never count up to its end.
TEST_F(VosTest, NotesBeyondTheirBeatAreLeftOutAndTheRestPlayed) {
    // A beat has slots 0 to 3. Slot 9 of beat 2 falls after the end piece on beat 3, the second
    // long note ends before it starts within one beat, and slot 4 of beat 5 is already the next
    // beat. Both pieces of a bad long note go, not just the start.
    chart.HardVOSNotes = {Tap(1, 0, Channel::A),
                          Piece(2, 9, Channel::C, eVOSLongType::Start, "late"),
                          Piece(3, 0, Channel::C, eVOSLongType::End, "late"),
                          Piece(4, 2, Channel::B, eVOSLongType::Start, "backwards"),
                          Piece(4, 0, Channel::B, eVOSLongType::End, "backwards"),
                          Tap(5, 4, Channel::B),
                          Piece(6, 0, Channel::D, eVOSLongType::Start, "fine"),
                          Piece(6, 2, Channel::D, eVOSLongType::End, "fine"),
                          Tap(7, 0, Channel::A)};
    Testing::LogWatch log;
    const VOSChart prepared = Prepare();
    EXPECT_TRUE(log.TakeWarning("A long key note that does not reach its end is left out: 2 9"));
    EXPECT_TRUE(log.TakeWarning("A long key note that does not reach its end is left out: 4 2"));
    EXPECT_TRUE(log.TakeWarning("A key note beyond its beat is left out: 5 4"));

    std::vector<std::pair<int, int>> kept;
    for (const VOSNotePtr& note : prepared.totalNote) kept.emplace_back(note->Beat, note->Note);
    EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{1, 0}, {6, 0}, {6, 2}, {7, 0}}));
    // Links are indices into the list that is left: the good note's end is at 2, although it was
    // eighth in the chart.
    EXPECT_EQ(prepared.totalNote[1]->endIndex, 2);
    // Two quarter beats and the head make three steps, between two taps of one step each.
    EXPECT_EQ(Begin(prepared).TotalComboNum(), 1u + 3u + 1u);
}

TEST_F(VosTest, PerfectPlayEarnsTheFullScore) {
    const VOSChart prepared = Prepare();
    VOSScoring scoring = Begin(prepared);
    // Tap 200, double 400, seven steps of 300, two critical steps of 300 and 495 and their bonus of 4000, and two taps
    // at combos 12 and 13 of 220.
    constexpr int32_t kFull = 200 + 400 + 7 * 300 + 300 + 495 + 4000 + 2 * 220;
    EXPECT_EQ(scoring.TotalComboNum(), 13u);
    EXPECT_EQ(scoring.TotalNoteScore(), kFull);

    PlayAll(scoring, prepared);

    EXPECT_EQ(scoring.TotalScore(), kFull);
    EXPECT_EQ(scoring.MaxCombo(), 13u);
    // A round goes after a second, at a long note's end, at the stretch's end and at the last step; it is numbered by
    // the steps judged so far.
    EXPECT_EQ(Sent(&RoundScore::m_nRound), (std::vector<uint16_t>{3, 9, 11, 13}));
    // 900 is the tap, the double and the hold's head; 1800 is the other six steps. The stretch
    // pays 300 at combo 10, 300 * 1.1 * 1.5 = 495 at combo 11 and the bonus of 4000. The last two
    // taps pay 220 each.
    EXPECT_EQ(Sent(&RoundScore::m_nScore), (std::vector<int32_t>{900, 1800, 4795, 440}));
    EXPECT_EQ(Sent(&RoundScore::m_bEndBurst), (std::vector<bool>{false, false, true, false}));
    const std::vector<RankInfo>& first = sent.at(0).m_vectRanks;
    // Three entries for three steps: the double has one entry for both of its channels, and the
    // hold has so far added its head.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], (RankInfo{.m_nNodeType = 1, .m_nRank = 5}));
    EXPECT_EQ(first[1], (RankInfo{.m_nNodeType = 2, .m_nRank = 5}));
    EXPECT_EQ(first[2], (RankInfo{.m_nNodeType = 3, .m_nRank = 5}));
    EXPECT_EQ(sent.at(2).m_vectRanks.at(1), (RankInfo{.m_nNodeType = 4, .m_nRank = 5, .m_bBurst = true}));
}

TEST_F(VosTest, MistakesBreakTheComboAndTheBurst) {
    const VOSChart prepared = Prepare();
    VOSScoring scoring = Begin(prepared);
    // The tap is Great (160), the double missed, the long note Cool at its head (180) and then held (6 x 300); the
    // first critical tap is missed, so the slide scores as a normal note (300 at combo 8) and earns no bonus.
    PlayAll(scoring, prepared,
            {Level::Great, Level::Miss, Level::Cool, Level::Perfect, Level::Perfect, Level::Perfect, Level::Perfect,
             Level::Perfect, Level::Perfect, Level::Miss});

    EXPECT_EQ(scoring.TotalScore(), 160 + 180 + 6 * 300 + 300 + 200 + 200);
    // The stretch still closes its mark, so there are four as in perfect play, but after the miss
    // none of them reports a completed burst.
    EXPECT_EQ(Sent(&RoundScore::m_bEndBurst), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(sent.at(0).m_vectRanks.at(1).m_nRank, 1);
    EXPECT_EQ(sent.at(2).m_vectRanks.at(0), (RankInfo{.m_nNodeType = 1, .m_nRank = 1}));
}

TEST_F(VosTest, AStoredFallSpeedIsHeldToTheSettingsRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The lead time is 3.2 s divided by the speed, with the speed held between 1 and 8: 0 and -3
    // count as 1, and 20 counts as 8. NaN fails every ordered comparison, so limits alone would
    // not catch it; it gives the same lead time as a speed of 2.
    for (const auto [stored, lead] :
         {std::pair(2.0f, 1.6f), {4.0f, 0.8f}, {0.0f, 3.2f}, {-3.0f, 3.2f}, {20.0f, 0.4f}, {nan, 1.6f}}) {
        EXPECT_FLOAT_EQ(VOSChart::LeadTimeOfStored(stored), lead) << stored;
    }
}

TEST_F(VosTest, ComboRatiosChangeOnlyPastEachThreshold) {
    const VOSScoring scoring = Begin(Prepare());
    // Each threshold still belongs to the lower ratio: combo 10 pays 100 percent and combo 11 is
    // the first to pay 110.
    for (const auto [combo, ratio] : {std::pair(1u, 100u), {10u, 100u}, {11u, 110u}, {20u, 110u}, {21u, 120u}}) {
        EXPECT_EQ(scoring.getComboRatio(combo), ratio) << combo;
    }
}

TEST_F(VosTest, ScoreNotesLeaveOutRestsEmptyPiecesAndOpenMarkers) {
    // Of these four entries the tap alone counts. The long piece has no kind, and the marker does
    // not say whether it starts or ends a stretch.
    chart.EasyVOSNotes = {{.Beat = 1, .Type = eVOSNoteType::Rest},
                          Piece(1, 1, Channel::A, eVOSLongType::None),
                          {.Beat = 1, .Note = 2, .Channel = Channel::Type, .Type = eVOSNoteType::Critical},
                          Tap(1, 3, Channel::B)};
    EXPECT_EQ(chart.GetScoreNotes(1).size(), 1u);
    // A level of 7 gives the same count as level 1.
    EXPECT_EQ(chart.GetScoreNotes(7).size(), 1u);
    // The sample has 11 entries and the rest is left out. Its critical marker is counted, as it is
    // a start marker, although a prepared chart does not list it among the notes to play.
    EXPECT_EQ(chart.GetScoreNotes(3).size(), 10u);
}

}  // namespace
