/*
 * Checks how a song is cut into groups of arrows, how a group takes key presses and how its
 * judgement becomes points. Charts are laid on made-up songs with round timings, so the expected
 * times and scores can be worked out by hand. The random source matters only for the arrows'
 * directions here, and one test gives its own to show where they come from.
 */
#include <gmock/gmock.h>

#include "dance/MusicData.h"
#include "dance/audition/AuditionScoring.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Modules;
using Engine::Random;
using enum DanceDifficultyLevel;
using testing::ElementsAre;

using Audition = Testing::WorldTest;

// Eight edges in seconds enclose seven judge windows, with the middle one around the exact moment.
// A chart refuses a list of seven edges.
constexpr std::array kBounds{-0.5f, -0.36f, -0.24f, -0.12f, 0.12f, 0.24f, 0.36f, 0.5f};

/// A beat lasts half a second. With the dance offset, the first bar begins at 2 s.
SongRecord SongOf(int beats, int32_t firstBeatTime = 1920) {
    return {.BPM = 120, .LastBeatTime = firstBeatTime + beats * 500, .AuFirstBeatTime = firstBeatTime};
}

/// Each group's number of arrows, with a star for show time.
std::string Levels(const AuditionChart& chart) {
    std::string levels;
    for (const auto& group : chart.totalGroup)
        levels += std::to_string(group->arrowsList.size()) + (group->isShowTime ? "*" : "");
    return levels;
}

const AuditionScoring kScoring{.judgeLevelRatios = {100, 80, 60, 30},
                               .showTimeCoefficient = 250,
                               .baseScores = {333, 800, 1200, 1700, 2300, 3000, 3'000'000},
                               .comboRatios = {{1, 102}, {2, 105}, {3, 110}}};

TEST_F(Audition, GroupsFollowTheirCycleForAsLongAsTheyFit) {
    // A plain group takes 8 beats and show time takes 32. Easy's twelve plain groups and its show
    // time need 96 + 32 = 128 beats; with 127 the show time does not fit, so the cycle starts
    // again and three more groups of one arrow fill 120 beats.
    const struct {
        DanceDifficultyLevel difficulty;
        int beats;
        const char* levels;
    } cases[] = {
        {Easy, 7, ""},
        {Easy, 8, "1"},
        {Easy, 127, "111222333444111"},
        {Easy, 128, "1112223334445*"},
        {Normal, 145, "2223334445556*22"},
        {Hard, 128, "3334445556667*"},
    };
    for (const auto& [difficulty, beats, levels] : cases)
        EXPECT_EQ(Levels(AuditionChart(SongOf(beats), difficulty, kBounds)), levels) << beats;
}

TEST_F(Audition, ArrowsComeOneBeatBeforeTheirBarAndStayPastItsFourth) {
    const AuditionChart chart(SongOf(128), Easy, kBounds);
    EXPECT_FLOAT_EQ(chart.LeadIn()->displayTime, 0);
    // The second group starts 8 beats after the first, at 6 s. Its arrows come at 5.5 s and go
    // half a beat after the fourth beat, at 7.5 + 0.25 s. The last group ends at 2 + 128 * 0.5 =
    // 66 s.
    EXPECT_FLOAT_EQ(chart.totalGroup[1]->displayTime, 5.5f);
    EXPECT_FLOAT_EQ(chart.totalGroup[1]->hideTime, 7.75f);
    EXPECT_FLOAT_EQ(chart.EndOf(*chart.totalGroup.back()), 66);

    EXPECT_FLOAT_EQ(AuditionChart(SongOf(128, 1919), Easy, kBounds).musicBeginTime, 2.5f) << "too early for a lead-in";
}

TEST_F(Audition, ArrowsAreDrawnFromTheSourceThatTheChartIsGiven) {
    // The content builder lays charts side by side, each with a source of its own.
    const auto directions = [](uint64_t seed) {
        Random random(seed);
        std::string drawn;
        for (const auto& group : AuditionChart(SongOf(128), Hard, kBounds, random).totalGroup) {
            for (const AuditionArrows& arrow : group->arrowsList) drawn += std::to_string(int(arrow.arrowsDir));
        }
        return drawn;
    };
    // The shared source is seeded differently before each chart, so a chart that drew from it
    // would not repeat the directions. Seed 8 then shows that the given source does decide them.
    Random::Shared() = Random(1);
    const std::string first = directions(7);
    Random::Shared() = Random(2);
    EXPECT_EQ(directions(7), first) << "the game's shared source plays no part";
    EXPECT_NE(directions(8), first);
}

TEST_F(Audition, RefusesWhatItCannotLayAChartOn) {
    EXPECT_ANY_THROW(AuditionChart(SongOf(64), None, kBounds));
    EXPECT_ANY_THROW(AuditionChart(SongOf(64), Easy, std::span(kBounds).first(7)));
    EXPECT_ANY_THROW(AuditionChart(SongRecord{.BPM = -1, .LastBeatTime = 9000}, Easy, kBounds));
}

TEST_F(Audition, ScoresAreExact) {
    using enum eNoteJudgeLevel;
    // The base score of the level is multiplied by the percentages for judgement, run of perfects
    // and show time, and the fraction is dropped: 333 * 100% * 102% = 339.66 gives 339. A run
    // longer than the last step keeps that step's ratio, so 7 perfects count 110%.
    const auto points = [](int level, bool isShowTime, eNoteJudgeLevel judgement, uint32_t perfects) {
        return kScoring.Points({.levelState = AuditionLevelState(level), .isShowTime = isShowTime}, judgement,
                               perfects);
    };
    EXPECT_EQ(points(1, false, Perfect, 1), 339);
    EXPECT_EQ(points(1, false, Perfect, 2), 349);
    EXPECT_EQ(points(1, false, Great, 0), 271) << "a broken run has the first ratio";
    EXPECT_EQ(points(2, false, Bad, 0), 244);
    EXPECT_EQ(points(2, false, Miss, 0), 0);
    EXPECT_EQ(points(1, true, Perfect, 7), 915) << "divided once, at the end";
    EXPECT_EQ(points(7, true, Perfect, 3), 8'250'000) << "the product needs 64 bits";

    // 32 beats hold four groups of 1, 1, 1 and 2 arrows. Played perfectly, the run reaches 110% at
    // the third and stays there: 800 * 110% = 880.
    EXPECT_EQ(kScoring.FullScore(AuditionChart(SongOf(32), Easy, kBounds).totalGroup), 339 + 349 + 366 + 880);
}

TEST_F(Audition, AGroupTakesItsKeysInOrder) {
    using Key = AuditionBeatType;
    using enum AuditionArrowsDirection;
    // The reversed Up arrow is hit by Down. A wrong key leaves the hits so far in place, and a key
    // after the last arrow hits nothing.
    AuditionGroup group{.arrowsList = {{Left}, {Up, AuditionArrowType::reverse}}};
    std::vector<bool> hits;
    for (const Key key : {Key::Right, Key::Left, Key::Up, Key::Down, Key::Down})
        hits.push_back(group.CheckNextHit(key));
    EXPECT_THAT(hits, ElementsAre(false, true, false, true, false));
    EXPECT_TRUE(group.IsAllHit());

    group.ResetArrowsHit();
    EXPECT_FALSE(group.IsAllHit());
    EXPECT_TRUE(group.CheckNextHit(Key::Left));
}

}  // namespace
