/*
 * Checks what judged track notes earn: points, combos, the marks that are sent and the best totals
 * a chart allows. Notes are added with their judgement already set, then a scoring object is made
 * over them and told to score them by number. Each mark it sends is collected through its
 * callback, while combo and own score changes are heard as events. Notes and table values must be
 * in place before the scoring object is made, as it is built from both.
 */
#include "dance/track/TrackScoring.h"

#include "dance/DanceEvents.h"
#include "data/tables/Config_t_dance_tra.h"
#include "tests/support/EventsTest.h"

namespace {

using namespace Modules;
using Level = eNoteJudgeLevel;
using Channel = eTrackChannelType;
using RoundScore = Network::GameMsg_C2S_SyncRoundScore;

class TrackScoringTest : public Testing::EventsTest, public Object {
protected:
    // The number is the note's index in the list, which is how the scoring finds it. The reference
    // stays good as the list grows, because the note itself lives behind a shared pointer.
    TrackNote& Add(Channel channel, Level level, float hideTime, eNoteType type = eNoteType::Normal) {
        const int32_t number = static_cast<int32_t>(notes.size());
        return *notes.emplace_back(std::make_shared<TrackNote>(TrackNote{
            .Channel = channel, .NoteType = type, .judgeLevel = level, .NoteNumb = number, .HideTime = hideTime}));
    }

    // The callback captures the fixture and not the local scoring object, so it stays valid when
    // that object is returned.
    TrackScoring Begin() {
        TrackScoring scoring(TrackScoreValues(row), notes);
        scoring.onRoundScore = Bind(this, [this](const RoundScore& score) { sent.push_back(score); });
        return scoring;
    }

    TrackScoring PlayAll() {
        TrackScoring scoring = Begin();
        for (const TrackNotePtr& note : notes) scoring.CalculeNoteScore(note->NoteNumb);
        return scoring;
    }

    // Picks one field out of every mark sent, in sending order, so that a whole column can be
    // compared at once.
    template <class T>
    std::vector<T> Sent(T RoundScore::* field) const {
        std::vector<T> values;
        for (const RoundScore& score : sent) values.push_back(score.*field);
        return values;
    }

    // Coefficients are percentages. The two combo columns are read in pairs: a combo above 2 pays
    // 110 percent, and one above 5 pays 120. A critical bonus is 50 percent of 1000 for each note
    // that counts.
    Item_t_dance_tra row{.f_TrajectoryPerfectCoefficient = 100,
                         .f_TrajectoryGreateCoefficient = 80,
                         .f_TrajectoryCoolCoefficient = 60,
                         .f_TrajectoryBadCoefficient = 30,
                         .f_TrajectoryComboNum = "2|5",
                         .f_TrajectoryComboCoefficient = "110|120",
                         .f_TrajectoryBurstCoefficient = 150,
                         .f_SingleBaseScoreGJ = 200,
                         .f_DoubleBondBasisScoreGJ = 400,
                         .f_LongBondBasisScoreGJ = 300,
                         .f_SlipBondBasisScoreGJ = 250,
                         .f_DoubleLongBondBasisScoreGJ = 600,
                         .f_TrajectoryRewardCoefficient = 50,
                         .f_TrajectoryBurstScore = 1000};
    std::vector<TrackNotePtr> notes;
    std::vector<RoundScore> sent;
};

TEST_F(TrackScoringTest, ScoresEveryKindOfNote) {
    // The first two notes share a mark, 200 + 320 = 520; each later one gets its own.
    Add(Channel::Single, Level::Perfect, 1);                     // 200
    Add(Channel::Both, Level::Great, 1.5f);                      // 320: a combo of 2 has not passed the first step
    TrackNote& held = Add(Channel::LongSingle, Level::Cool, 3);  // 3 * 198 + 216
    // Four quarter beats make four steps, so the combo goes from 2 to 6. Each step is worth 300 *
    // 0.6 = 180: the steps at 3, 4 and 5 pay 198, the one at 6 pays 216.
    held.Duration = 4;
    held.isHitSecond = true;
    Add(Channel::Slider, Level::Perfect, 4, eNoteType::Critical);  // 250 * 1.2 * 1.5
    Add(Channel::Single, Level::Bad, 5, eNoteType::Critical);      // 108, and a bonus of 2 * 500
    Add(Channel::Single, Level::Miss, 6);
    TrackNote& dropped = Add(Channel::LongBoth, Level::Perfect, 7);  // its head and one step: 2 * 600
    dropped.Duration = 8;
    dropped.LongNoteCenterCombo = 1;
    std::vector<uint32_t> combos;
    int32_t ownScore = 0;
    Events().Subscribe<DanceComboChangeEventArgs>(
        Bind(this, [&](const DanceComboChangeEventArgs& event) { combos.push_back(event.Combo); }));
    Events().Subscribe<DanceSelfScoreChangeEventArgs>(
        Bind(this, [&](const DanceSelfScoreChangeEventArgs& event) { ownScore = event.Score; }));

    const TrackScoring scoring = PlayAll();

    ASSERT_EQ(Sent(&RoundScore::m_nScore), (std::vector{520, 810, 450, 1108, 0, 1200}));
    EXPECT_EQ(Sent(&RoundScore::m_nRound), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Sent(&RoundScore::m_bEndBurst), (std::vector{false, false, false, true, false, false}));
    EXPECT_EQ(sent[0].m_vectRanks, (std::vector<RankInfo>{{1, 5, false, false, 1}, {2, 4, false, false, 1}}));
    EXPECT_EQ(sent[1].m_vectRanks[0], (RankInfo{3, 3, false, true, 4}));
    EXPECT_EQ(sent[2].m_vectRanks[0], (RankInfo{5, 5, true, false, 1}));
    EXPECT_EQ(sent[4].m_vectRanks[0], (RankInfo{1, 1, false, false, 0}));
    EXPECT_EQ(sent[5].m_vectRanks[0], (RankInfo{4, 5, false, false, 2}));
    // A hold raises the combo in one go, from 2 to 6. The last two zeros are the missed note and
    // the hold that was let go, which breaks the combo although its steps are paid.
    EXPECT_EQ(combos, (std::vector<uint32_t>{1, 2, 6, 7, 8, 0, 0}));
    EXPECT_EQ(ownScore, 4088);

    // The best possible play ignores the judgements given: every note is perfect and every hold
    // complete. The last hold's 8 quarter beats make six steps of 600 * 1.2 = 720, and the combo
    // is 1 + 1 + 4 + 1 + 1 + 1 + 6 = 15.
    EXPECT_EQ(scoring.TotalNoteScore(), 200 + 400 + (3 * 330 + 360) + (450 + 360 + 1000) + 240 + 6 * 720);
    EXPECT_EQ(scoring.TotalComboNum(), 15u);
    EXPECT_EQ(scoring.TotalRoundMarkCount(), 6);
}

TEST_F(TrackScoringTest, AMissedCriticalRunPaysOnlyForWhatCameBefore) {
    Add(Channel::Single, Level::Perfect, 1, eNoteType::Critical);
    Add(Channel::Single, Level::Miss, 1.2f, eNoteType::Critical);
    Add(Channel::Single, Level::Perfect, 1.4f, eNoteType::Critical);
    Add(Channel::Single, Level::Miss, 1.6f);
    Add(Channel::Single, Level::Miss, 1.8f, eNoteType::Critical);

    PlayAll();

    // The first note pays 200 * 1.5 = 300. After the miss the third pays a plain 200, and the
    // bonus counts the one critical note before the miss, 1 * 500. The normal note that follows
    // ends the run and closes the mark.
    ASSERT_EQ(Sent(&RoundScore::m_nScore), (std::vector{300 + 0 + 200 + 500, 0}));
    // The second mark also ends a run, made of one missed critical note, so the flag is set
    // although no bonus is paid.
    EXPECT_EQ(Sent(&RoundScore::m_bEndBurst), (std::vector{true, true}));
    EXPECT_TRUE(sent[0].m_vectRanks[0].m_bBurst);
    // The note's type is critical, but the flag tells whether it was paid as one, and the miss
    // before it had ended that.
    EXPECT_FALSE(sent[0].m_vectRanks[2].m_bBurst);
}

TEST_F(TrackScoringTest, ProductsWrapIn32Bits) {
    // Three percentages are divided out only after the multiplication, so the remainder of
    // 205,032,704 becomes 205 instead of 4500. The best total and the score sent have to wrap
    // alike.
    row.f_SingleBaseScoreGJ = 3000;  // 100 * 3000 * 100 * 150 is 2^32 + 205,032,704
    Add(Channel::Single, Level::Perfect, 1, eNoteType::Critical);
    EXPECT_EQ(PlayAll().TotalNoteScore(), 205 + 500);
    EXPECT_EQ(Sent(&RoundScore::m_nScore), std::vector{205 + 500});
}

TEST_F(TrackScoringTest, AHoldAnnouncesItsRatioButScoresNothingYet) {
    TrackNote& note = Add(Channel::LongSingle, Level::Great, 1);
    note.LongNoteCenterCombo = 2;
    std::vector<std::pair<uint32_t, float>> announced;
    Events().Subscribe<DanceComboChangeEventArgs>(Bind(
        this, [&](const DanceComboChangeEventArgs& event) { announced.emplace_back(event.Combo, event.ComboRatio); }));
    TrackScoring scoring = Begin();

    // The head and two held steps make 3, which is past the first combo step, hence 1.1. The combo
    // itself stays 0, as nothing has been scored. Once the second judgement is in, the ratio falls
    // back to 1.
    scoring.CalculeLongNoteHoldScore(0);
    note.isJudgeSecond = true;
    scoring.CalculeLongNoteHoldScore(0);

    EXPECT_EQ(announced, (decltype(announced){{0, 1.1f}, {0, 1.0f}}));
    EXPECT_TRUE(sent.empty());
}

TEST_F(TrackScoringTest, AnEarlyEndSendsTheOpenMarkAndBadNumbersChangeNothing) {
    Add(Channel::Single, Level::Perfect, 1);
    Add(Channel::Single, Level::Perfect, 2);
    std::vector<uint32_t> combos;
    int breaks = 0;
    Events().Subscribe<DanceComboChangeEventArgs>(
        Bind(this, [&](const DanceComboChangeEventArgs& event) { combos.push_back(event.Combo); }));
    Events().Subscribe<DanceComboBreakEventArgs>(Bind(this, [&](const DanceComboBreakEventArgs&) { ++breaks; }));
    TrackScoring scoring = Begin();

    // Neither a number past the chart nor a hold of a note that is not long judges anything.
    scoring.CalculeNoteScore(2);
    EXPECT_TRUE(log.TakeError("NoteNumb: 2 note find!!"));
    scoring.CalculeNoteScore(-1);
    EXPECT_TRUE(log.TakeError("NoteNumb: -1 note find!!"));
    scoring.CalculeLongNoteHoldScore(0);
    EXPECT_TRUE(log.TakeError("Note isNot LongNote NoteNumb: 0"));
    EXPECT_TRUE(combos.empty());
    EXPECT_EQ(breaks, 0);

    // The mark stays open after one note, so nothing goes out until it is sent by hand. The second
    // call finds no open mark and must not send an empty one.
    scoring.CalculeNoteScore(0);
    EXPECT_TRUE(sent.empty());
    scoring.SendOpenMark();
    scoring.SendOpenMark();

    // The first note alone was judged: one round of one mark, and a combo of one.
    EXPECT_EQ(Sent(&RoundScore::m_nScore), std::vector{200});
    EXPECT_EQ(Sent(&RoundScore::m_nRound), std::vector<uint16_t>{1});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_vectRanks.size(), 1u);
    EXPECT_EQ(combos, std::vector<uint32_t>{1});
    EXPECT_EQ(breaks, 0);
}

}  // namespace
