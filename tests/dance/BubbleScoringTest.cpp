/*
 * Feeds judgements to the bubble scoring and checks the round scores that it sends, its combo
 * events and its totals. A test adds its notes, calls Begin to build the scoring and its critical
 * runs from them, then plays judgements at given music times. The callbacks set in Begin collect
 * what is sent, and the tests compare it field by field. The expected numbers follow from one
 * fixed table row, in which a perfect Single is worth 200, a Long 300 and a Slide 250 before any
 * ratio.
 */
#include "dance/bubble/BubbleScoring.h"

#include "dance/DanceEvents.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "tests/dance/HandWorkedBubbleRow.h"
#include "tests/support/EventsTest.h"

namespace {

using namespace Modules;
using Level = eNoteJudgeLevel;
using Channel = eNoteChannel;
using RoundScore = Network::GameMsg_C2S_SyncRoundScore;

/// One call of the scoring: a note's judgement at a moment of the music.
struct Judgement {
    // The index into the fixture's notes, which Add also gives the note as its number.
    int32_t note;
    Level level;
    float time;
    // False for the press of a Long note, whose release follows as a judgement of its own.
    bool noteEnd = true;
};

class BubbleScoringTest : public Testing::EventsTest, public Object {
protected:
    void Add(Channel channel, eNoteType type = eNoteType::Normal, float displayTime = 0) {
        const int32_t number = static_cast<int32_t>(notes.size());
        notes.push_back({.Channel = channel, .Type = type, .DisplayTime = displayTime, .NodeNumb = number});
    }

    // Call this after the last Add, as both the scoring and its critical runs are built from the
    // notes.
    BubbleScoring& Begin() {
        scoring.emplace(BubbleScoreValues(row), notes);
        scoring->onRoundScore = Bind(this, [this](const RoundScore& score) { sent.push_back(score); });
        scoring->onCritMissed = Bind(this, [this] { ++critMisses; });
        // The first argument is the length of a beat in seconds: a run whose first bubble shows at
        // 3 s is announced at 3 - 4 * 0.5 = 1 s.
        challenges = scoring->BuildCriticalRounds(0.5f, 60);
        return *scoring;
    }

    void Play(const std::vector<Judgement>& judgements) {
        for (const Judgement& j : judgements) scoring->calcNoteScore(notes[j.note], j.level, j.noteEnd, j.time);
    }

    // Takes one field out of the scores sent so far, in the order of sending.
    template <class T>
    std::vector<T> Sent(T RoundScore::* field) const {
        std::vector<T> values;
        for (const RoundScore& score : sent) values.push_back(score.*field);
        return values;
    }

    const Item_t_dance_bubble& row = Testing::kHandWorkedBubbleRow;
    std::vector<BubbleNote> notes;
    std::optional<BubbleScoring> scoring;
    std::deque<float> challenges;
    std::vector<RoundScore> sent;
    int critMisses = 0;
};

TEST_F(BubbleScoringTest, GathersJudgementsIntoRoundsOfAboutASecond) {
    Add(Channel::Single);
    Add(Channel::Double);
    Add(Channel::Long);
    Add(Channel::Slide);
    Add(Channel::Single);
    Begin();
    std::vector<uint32_t> combos;
    int breaks = 0;
    Events().Subscribe<DanceComboChangeEventArgs>(
        Bind(this, [&](const DanceComboChangeEventArgs& event) { combos.push_back(event.Combo); }));
    Events().Subscribe<DanceComboBreakEventArgs>(Bind(this, [&] { ++breaks; }));

    Play({{0, Level::Perfect, 0.5f},      // 200, held back
          {1, Level::Great, 1.2f},        // 320: more than a second after the start, so both go
          {2, Level::Cool, 1.5f, false},  // 198: the combo of 3 has passed the first step
          {2, Level::Perfect, 1.9f},      // 330
          {3, Level::Bad, 2.3f},          // 82, and more than a second since the last send
          {4, Level::Miss, 2.5f}});       // the last note goes at once

    // The first send is 200 + 320 and the second 198 + 330 + 82. The Long note counts as two
    // judgements, so five have been made by the second send, and its round number is 7.
    EXPECT_EQ(Sent(&RoundScore::m_nScore), (std::vector{520, 610, 0}));
    // The count of judgements so far, plus two.
    EXPECT_EQ(Sent(&RoundScore::m_nRound), (std::vector<uint16_t>{4, 7, 8}));
    EXPECT_EQ(sent[1].m_vectRanks, (std::vector<RankInfo>{{.m_nNodeType = 3, .m_nRank = 3},
                                                          {.m_nNodeType = 3, .m_nRank = 5},
                                                          {.m_nNodeType = 4, .m_nRank = 2}}));
    EXPECT_EQ(sent[2].m_vectRanks.front().m_nRank, 1);
    // A Bad still carries the combo on, to 5; only the Miss breaks it.
    EXPECT_EQ(combos, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(scoring->TotalScore(), 1130);
    EXPECT_EQ(scoring->MaxCombo(), 5u);
}

TEST_F(BubbleScoringTest, AnUnbrokenCriticalRunScoresItsBurstAndPaysItsBonusAtOnce) {
    Add(Channel::Single);
    Add(Channel::Single, eNoteType::Critical, 3);
    Add(Channel::Long, eNoteType::Critical, 3.5f);
    Add(Channel::Single);
    Begin();

    Play({{0, Level::Perfect, 0.1f},         // 200
          {1, Level::Perfect, 0.2f},         // 200 * 1.5 = 300
          {2, Level::Perfect, 0.3f, false},  // 300 * 1.1 * 1.5 = 495; the press does not close the run
          {2, Level::Perfect, 0.4f},         // 495, and the run is complete: 1000 * 3 hits * 50%
          {3, Level::Perfect, 0.5f}});       // 220

    // The times stay below a second, so it is the completed run that sends the first score: 200 +
    // 300 + 495 + 495 and the bonus of 1500. The last note sends the second.
    EXPECT_EQ(Sent(&RoundScore::m_nScore), (std::vector{2990, 220}));
    EXPECT_EQ(Sent(&RoundScore::m_bEndBurst), (std::vector{true, false}));
    EXPECT_EQ(Sent(&RoundScore::m_nRound), (std::vector<uint16_t>{6, 7}));
    EXPECT_TRUE(sent[0].m_vectRanks[1].m_bBurst);
    EXPECT_FALSE(sent[0].m_vectRanks[0].m_bBurst);
    // Perfect play earns the full score, whichever way it is worked out.
    EXPECT_EQ(scoring->TotalScore(), 3210);
    EXPECT_EQ(scoring->TotalNoteScore(), 3210);
    // Four notes make five hits, since the Long counts at its press and at its release.
    EXPECT_EQ(scoring->TotalComboNum(), 5u);
    // Four beats before the run's first bubble.
    EXPECT_EQ(challenges, (std::deque<float>{1}));
}

TEST_F(BubbleScoringTest, AMissInARunEndsItsBurstButTheHitsBeforeStillEarnTheBonus) {
    for (int i = 0; i < 3; ++i) Add(Channel::Single, eNoteType::Critical);
    Add(Channel::Single);
    Begin();

    Play({{0, Level::Perfect, 0.1f},    // 300
          {1, Level::Miss, 0.2f},       // the rings on screen go
          {2, Level::Perfect, 0.3f},    // 200, as a normal note; the run completes: 1000 * 1 * 50%
          {3, Level::Perfect, 0.4f}});  // 200

    EXPECT_EQ(critMisses, 1);
    // 300 + 0 + 200 and the bonus of 500. The Miss also restarts the combo, so the last two hits
    // are its first and second and stay at 100%.
    EXPECT_EQ(Sent(&RoundScore::m_nScore), (std::vector{1000, 200}));
    EXPECT_EQ(Sent(&RoundScore::m_bEndBurst), (std::vector{true, false}));
    std::vector<bool> bursts;
    for (const RankInfo& rank : sent[0].m_vectRanks) bursts.push_back(rank.m_bBurst);
    EXPECT_EQ(bursts, (std::vector{true, false, false}));
}

TEST_F(BubbleScoringTest, ARunMissedWholeCompletesWithoutABonus) {
    Add(Channel::Single, eNoteType::Critical);
    Add(Channel::Double, eNoteType::Critical);
    Add(Channel::Single);
    Begin();

    Play({{0, Level::Miss, 0.1f}, {1, Level::Miss, 0.2f}});

    // The first Miss ends the burst, so the second has none to end and is not reported.
    EXPECT_EQ(critMisses, 1);
    // The third note is still unplayed and hardly any time has passed, so this send comes from the
    // run's completion alone.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nScore, 0);
    EXPECT_FALSE(sent[0].m_bEndBurst);
}

TEST_F(BubbleScoringTest, ANoteOfALaterRunClosedEarlyKeepsThatRunFromCompleting) {
    Add(Channel::Single, eNoteType::Critical);
    Add(Channel::Single, eNoteType::Critical);
    Add(Channel::Single);
    Add(Channel::Single, eNoteType::Critical);
    Add(Channel::Single);
    Begin();

    // The second run's note is closed while the first is still current.
    Play({{0, Level::Perfect, 0.1f}, {3, Level::Perfect, 0.2f}, {1, Level::Perfect, 0.3f}, {2, Level::Perfect, 0.4f}});

    EXPECT_EQ(Sent(&RoundScore::m_bEndBurst), (std::vector{true}));
    // 300 + 300 + 330 and the bonus for all three hits that the burst counted: 1500.
    EXPECT_EQ(sent[0].m_nScore, 2430);
    // The last note sends the points still held back. Its score does not end a burst, since the
    // second run never completed.
    scoring->calcNoteScore(notes[4], Level::Perfect, true, 0.5f);
    EXPECT_EQ(Sent(&RoundScore::m_bEndBurst), (std::vector{true, false}));
}

TEST_F(BubbleScoringTest, TheComboRatioChangesAtTheFirstStepAndTheLevelOnlyAtTheSecond) {
    Begin();
    // The ratio rises at combos 3 and 6, but the level stays 0 until 6.
    const std::vector<std::tuple<uint32_t, uint32_t, int32_t>> cases{
        {1, 100, 0}, {2, 100, 0}, {3, 110, 0}, {5, 110, 0}, {6, 120, 1}};
    for (const auto& [combo, ratio, level] : cases) {
        EXPECT_EQ(scoring->getComboRatio(combo), ratio) << combo;
        EXPECT_EQ(scoring->ComboLevel(combo), level) << combo;
    }
}

TEST_F(BubbleScoringTest, ShowTimeAndRestNotesCountForNothing) {
    Add(Channel::Single);
    Add(Channel::None, eNoteType::Rest);
    Add(Channel::None, eNoteType::Showtime);
    Add(Channel::Slide);
    Begin();

    EXPECT_EQ(scoring->TotalComboNum(), 2u);
    // Two hits do not reach the first combo step, so both count at 100%.
    EXPECT_EQ(scoring->TotalNoteScore(), 200 + 250);
}

TEST(CriticalRoundTest, CountsEachNoteOnce) {
    BubbleScoring::CriticalRound run;
    run.SetNote(4);
    run.SetNote(4);
    run.SetNote(5);
    // The repeated 4 was stored once, so checking 4 and 5 is enough to end the run. An unknown
    // number changes nothing, and CheckNote is true only for the call that closes the last note.
    EXPECT_FALSE(run.IsEnd());
    EXPECT_FALSE(run.CheckNote(9));
    EXPECT_FALSE(run.CheckNote(4));
    EXPECT_TRUE(run.CheckNote(5));
    EXPECT_TRUE(run.IsEnd());
    // A run without notes does not count as ended, though nothing in it is left to check.
    EXPECT_FALSE(BubbleScoring::CriticalRound().IsEnd());
}

}  // namespace
