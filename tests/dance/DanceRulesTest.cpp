/*
 * Checks the rules of the dance that need no scene: how far a round's result has fallen, the slots
 * of a beat, the ratios for combos and streaks, the bands that judge a hit, and the copy of a
 * song. The cases sit mostly on the boundaries, where one step more or less changes the answer.
 */
#include <gtest/gtest.h>

#include "dance/DanceCommonDefine.h"
#include "dance/DanceModule.h"
#include "dance/MusicData.h"
#include "dance/NoteJudgeRange.h"
#include "dance/Scoring.h"

namespace {

using namespace Modules;
using Level = eNoteJudgeLevel;

TEST(DanceResult, FallsToAllComboAtTheFirstSloppyHitAndToFinishAtTheFirstMiss) {
    using enum Level;
    using enum DanceResultType;
    // The result only sinks: after a Miss, the Perfect and the Bad that follow leave it at Finish.
    // A level outside the named ones, here 7, changes nothing.
    const struct {
        std::vector<Level> judgements;
        DanceResultType result;
    } cases[] = {
        {{}, AP},
        {{Perfect, Great, Perfect}, AP},
        {{Perfect, Great, Cool, Perfect}, AC},
        {{Bad}, AC},
        {{Cool, Miss}, Finish},
        {{Miss, Perfect, Bad}, Finish},
        {{static_cast<Level>(7)}, AP},
    };
    for (const auto& round : cases) {
        DanceModule module;
        // Judgements can only lower the result, so a round has to start from the best one.
        module.set_MinResultType(AP);
        for (const Level level : round.judgements) module.CheckDanceResult(level);
        EXPECT_EQ(module.MinResultType(), round.result) << ::testing::PrintToString(round.judgements);
    }
}

TEST(DanceCommonDefine, AThirdNoteBeatAndAnUnknownOneHaveThreeSlots) {
    EXPECT_EQ(DanceCommonDefine::GetBeatIndex(BeatType::FourthNote), 4);
    EXPECT_EQ(DanceCommonDefine::GetBeatIndex(BeatType::ThirdNote), 3);
    EXPECT_EQ(DanceCommonDefine::GetBeatIndex(static_cast<BeatType>(0)), 3);
}

TEST(ComboSteps, TheRatioAndLevelFollowTheLastStepPassedAndTheStreakTheLastReached) {
    // A combo must pass a step to earn its ratio: 10 still gives 100, and 11 gives 110. The level
    // is 0 both before the first step and after it, so it does not tell the two apart.
    const std::vector<ComboRatio> combo{{10, 110}, {30, 120}};
    const struct {
        uint32_t combo, ratio;
        int32_t level;
    } combos[] = {{0, 100, 0}, {10, 100, 0}, {11, 110, 0}, {30, 110, 0}, {31, 120, 1}, {500, 120, 1}};
    for (const auto& step : combos) {
        EXPECT_EQ(Scoring::RatioOfCombo(combo, step.combo), step.ratio) << step.combo;
        EXPECT_EQ(Scoring::LevelOfCombo(combo, step.combo), step.level) << step.combo;
    }
    EXPECT_EQ(Scoring::RatioOfCombo({}, 40), 100u);

    // A streak needs only to reach its step: 2 perfects already give 105. Beyond the last step the
    // last ratio stays, so 7 gives 110.
    const std::vector<ComboRatio> streak{{1, 100}, {2, 105}, {3, 110}};
    const struct {
        uint32_t perfects, ratio;
    } streaks[] = {{0, 100}, {1, 100}, {2, 105}, {7, 110}};
    for (const auto& step : streaks) EXPECT_EQ(Scoring::RatioOfStreak(streak, step.perfects), step.ratio);
}

TEST(NoteJudgeRange, TheCalibrationMovesEveryBandLaterAndAnUpperBoundBelongsToTheNextBand) {
    // With 0.030 added, the band runs from 1.030 to 1.080 seconds.
    NoteJudgeRange::AdjustOffset() = 0.030f;
    const NoteJudgeRange band{.StartTime = 1.000f, .EndTime = 1.050f, .RangeRank = Level::Great};
    EXPECT_FALSE(band.IsInRange(1.029f));
    EXPECT_TRUE(band.IsInRange(1.030f));
    EXPECT_TRUE(band.IsInRange(1.079f));
    EXPECT_FALSE(band.IsInRange(1.081f));

    // The offset is shared by the bands and not kept in one of them, so it goes back to 0 before
    // the next are judged.
    NoteJudgeRange::AdjustOffset() = 0;
    // Eight bounds in milliseconds make seven bands side by side: Bad, Cool, Great, Perfect,
    // Great, Cool, Bad.
    const std::vector<float> bounds{-200, -150, -100, -50, 50, 100, 150, 200};
    JudgeRanges bands = MakeJudgeRanges(bounds);
    for (NoteJudgeRange& each : bands) {
        // Places the bands around a note at 10 seconds: -150 becomes 9.85, where the early Cool
        // begins.
        each.StartTime = 10 + each.StartBeat / 1000;
        each.EndTime = 10 + each.EndBeat / 1000;
    }
    EXPECT_EQ(Judge(bands, 10.0f), Level::Perfect);
    EXPECT_EQ(Judge(bands, 10.05f), Level::Great) << "the end of Perfect is the start of the late Great";
    EXPECT_EQ(Judge(bands, 9.85f), Level::Cool);
    EXPECT_EQ(Judge(bands, 10.199f), Level::Bad);
    EXPECT_EQ(Judge(bands, 10.2f), std::nullopt);
    EXPECT_THROW(MakeJudgeRanges(std::span(bounds).first(7)), std::exception) << "seven bounds make no seven bands";
}

TEST(MusicData, ACopyHasItsMovesInBeatOrderAndAnUnknownDifficultyLeadsByOneAndAHalfBeats) {
    MusicData song;
    song.BPM = 120;
    // Given out of order on purpose, so that the sorting shows in the copy.
    song.DanceAnimList = {{.DanceBeat = 9, .DanceAnim = "spin"}, {.DanceBeat = 1, .DanceAnim = "step"}};
    song.DueDanceAnimList = {{.DanceBeat = 5}, {.DanceBeat = 3}};
    song.NoteLeadBeat2 = 2.5f;
    song.TotalScoreVos = {100, 200, 300};

    const auto copy = song.Clone();
    EXPECT_EQ(copy->DanceAnimList.at(0).DanceAnim, "step");
    EXPECT_EQ(copy->DueDanceAnimList.at(0).DanceBeat, 3);
    EXPECT_EQ(song.DanceAnimList.at(0).DanceAnim, "spin") << "the asset's own list stays as it was";
    EXPECT_EQ(copy->TotalScoreVos, song.TotalScoreVos);
    EXPECT_EQ(copy->GetBubbleNoteLeadBeat(2), 2.5f);
    EXPECT_EQ(copy->GetBubbleNoteLeadBeat(0), 1.5f);
}

}  // namespace
