/*
 * Plays rounds of the audition dance mode against the music clock, checking score, screen and
 * stage. The tests start a round through DanceFloor, step to a moment given by BeatTime, read the
 * arrow row off the screen with WaitingArrows, and hit it by touch or key before the beat button.
 * What the client reported is read back from the sandbox by SentScores, while StageLook collects
 * what moved. Time must go forward through a test, so groups are played in order, and the tempo
 * given to BeatTime has to be that of the song started.
 */
#include "character/Player.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/settings/SettingManager.h"
#include "dance/DanceBase.h"
#include "dance/DanceMessages.h"
#include "dance/audition/AuditionEvents.h"
#include "dance/stage/DancerController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Testing;
using Network::GameMsg_C2S_SyncRoundScore;
using testing::ElementsAre;
using UI::UIFlag;

// Both arrays are indexed by the direction WaitingArrows returns, so their order must match each
// other and the last digit of the arrow sprite names.
constexpr std::array kDrums{"drumUp", "drumDown", "drumLeft", "drumRight"};
constexpr std::array kKeys{Key::Up, Key::Down, Key::Left, Key::Right};

/// The directions of the arrows on the screen that are not hit yet, from the left, as indices of those two.
std::vector<int> WaitingArrows() {
    // Sorted by x, so walking the map gives the row from left to right; each arrow needs an x of
    // its own to be counted.
    std::map<float, int> byPlace;
    for (const Node* grid : FindNodes("arrowGrid")) {
        for (const Sprite* arrow : grid->GetComponentsInTree<Sprite>(Node::Inactive::Skip)) {
            const std::string& name = arrow->SpriteName();
            // The last character picks the direction: a name ending in '3' gives index 2, which is
            // drumLeft and Key::Left. Arrows whose sprite name starts otherwise are taken as no
            // longer waiting.
            if (name.starts_with("arrow_1")) byPlace[arrow->GetNode().Position().x] = name.back() - '1';
        }
    }
    std::vector<int> directions;
    for (const auto& [x, direction] : byPlace) directions.push_back(direction);
    return directions;
}

/// When the player hears that beat of a group's first bar, counted from 0. One bar leads in, and a group has 8 beats.
float BeatTime(float bpm, int group, float beat) {
    constexpr float kOutputDelay = 0.02f;
    // At 124 BPM, beat 3 of group 1 is (4 + 8 + 3) * 60 / 124 + 0.02, about 7.28 seconds. A
    // negative beat reaches back before the group's bar.
    return kOutputDelay + (4 + 8 * static_cast<float>(group) + beat) * 60 / bpm;
}

std::vector<int> SentScores(Testing::Player& player) {
    std::vector<int> scores;
    // One entry per message in the order received, so a test can compare the list group by group.
    for (const auto& message : player.sandbox.Received<GameMsg_C2S_SyncRoundScore>())
        scores.push_back(message.m_nScore);
    return scores;
}

/// What changes on the stage while the song plays: the leader's moves and face, the lamps and the camera.
struct StageLook {
    // Adds one snapshot to the sets. They keep distinct values only, so their sizes tell how many
    // different looks were seen over all samples, and a stage that stands still leaves one entry.
    void Sample(const DanceBase& round) {
        const Modules::Player& leader = round.Dancers().front()->Avatar();
        if (leader.CurrentAnimState()) moves.insert(leader.CurrentAnimState()->Name());
        // The expression weights are summed into one number. Two faces with equal sums count as
        // one, so the set can understate the variety of faces but a repeated face does not inflate
        // it.
        float face = 0;
        for (int shape = kFirstExpression; shape < leader.FaceSMR()->BlendShapeCount(); ++shape)
            face += leader.FaceSMR()->BlendShapeWeight(shape);
        faces.insert(face);
        lamps.insert(round.StageObj()->FindDescendant("lamp0")->LocalRotation().z);
        cameras.insert(round.DanceCamera()->GetNode().Position().x);
    }

    static constexpr int kFirstExpression = 28;
    std::set<std::string> moves;
    std::set<float> faces;
    std::set<float> lamps;
    std::set<float> cameras;
};

// Shows the arrow window by firing the events directly, with no round started. The window has to
// be up before the events and the tap, which act on what it shows.
const Exhibit kArrows(UIFlag::ui_dance_audition, [](Testing::Player& player) {
    using enum AuditionArrowsDirection;
    UI::UIManager::ShowUISync(UIFlag::ui_dance_audition);
    player.WaitFor("ui_dance_audition");
    // Seven arrows to go with Level7, one of them reversed. The first is Up, so the tap on drumUp
    // below hits it and the row appears partly played.
    const auto group = std::make_shared<AuditionGroup>(
        AuditionGroup{.arrowsList = {{Up}, {Left}, {Down}, {Right}, {Up, AuditionArrowType::reverse}, {Left}, {Right}},
                      .levelState = AuditionLevelState::Level7});
    Events().FireNow({}, AuditionChangeUIActiveEventArgs::Create(true, 2.0f, 0.0f));
    Events().FireNow({}, AuditionChangeArrowsActiveEventArgs::Create(true, group, 0.5f));
    player.Tap("drumUp");
    Events().FireNow({}, AuditionShowJudgeLevelEventArgs::Create(eNoteJudgeLevel::Perfect, uint16_t{12}));
});

// A flawless round by touch: each of the 13 groups is typed on its first beat and struck exactly
// on beat 3, then show time, the final score and the result window are checked.
TEST_F(Journey, DanceAudition) {
    constexpr float kBpm = 124;
    constexpr int kGroups = 13;
    DanceFloor floor(*this);
    floor.rivals = 3;
    floor.OpenRoom();
    floor.Start(DanceModeType::Audition, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    WaitFor("ui_dance_loading");
    StepSeconds(0.5);
    Shot("loading");
    WaitForText("Neon Heart");
    StepSeconds(0.6);
    Shot("song");
    floor.WaitForMusic();

    StageLook stage;
    for (int group = 0; group < kGroups; ++group) {
        floor.StepTo(BeatTime(kBpm, group, 0));
        stage.Sample(floor.Round());
        // The row is read once, before the first tap, so the loop still covers the whole row while
        // the taps remove arrows from the screen.
        for (const int direction : WaitingArrows()) {
            // Reads the screen afresh, unlike the loop's list, so the picture is taken when just
            // two arrows of the row are left.
            if (group == 10 && WaitingArrows().size() == 2) Shot("typing");
            TapAt(ScreenCenter(Find(kDrums[direction])));
        }
        floor.StepTo(BeatTime(kBpm, group, 3));
        TapAt(ScreenCenter(Find("drumBeat")));
        StepSeconds(0.2);
        EXPECT_EQ(Text("lbl_PerfectCount"), std::to_string(group + 1));
        if (group == 7) {
            floor.ExpectStageInOrder();
            ShotAtBothSizes("perfect");
        }
    }
    EXPECT_EQ(FindNodes("ui_dance/ShowTime").size(), 1u) << "show time has its banner";
    EXPECT_GE(stage.moves.size(), 4u) << "the leader dances several moves";
    EXPECT_GE(stage.faces.size(), 3u) << "and pulls faces";
    EXPECT_GE(stage.lamps.size(), 3u) << "while the lamps sweep";
    EXPECT_GE(stage.cameras.size(), 4u) << "and the camera moves";
    StepSeconds(3);
    EXPECT_FALSE(IsShown("hideRoot"));
    const DanceBase& round = floor.Round();
    EXPECT_FALSE(round.DanceCamera()->Sees(round.StageObj()->FindDescendant("Floor")->Layer())) << "nor the stage";
    Shot("showtime");
    // Beat 29 counted from the start of the last group is (4 + 96 + 29) * 60 / 124 + 0.02, about
    // 62.4 seconds into the music.
    floor.StepTo(BeatTime(kBpm, kGroups - 1, 29));
    EXPECT_TRUE(IsShown("hideRoot")) << "the bar is back for the last sweep of show time";

    // Three groups each of 1200, 1700, 2300 and 3000, and 3800 doubled; the run adds 10% a group, up to 50%.
    constexpr int kFullScore = 1200 * 330 / 100 + 1700 * 420 / 100 + (2300 + 3000) * 450 / 100 + 3800 * 2 * 150 / 100;
    EXPECT_EQ(floor.Round().musicData->TotalScoreAudition.at(2), kFullScore);
    floor.StepTo(floor.Round().musicEndTime);
    // Has to be caught before WaitForResult, because the closing word is on screen only for a
    // short while.
    WaitUntil([] { return !FindNodes("ui_dance/ALL_PERFECT").empty(); });
    StepSeconds(0.4);
    Shot("allperfect");
    const DancingResult result = floor.WaitForResult();
    EXPECT_EQ(result.m_nScore, kFullScore);
    EXPECT_EQ(result.m_nPerfect, kGroups);
    EXPECT_EQ(Dances().MinResultType(), DanceResultType::AP);
    const GameMsg_C2S_SyncRoundScore last = sandbox.Received<GameMsg_C2S_SyncRoundScore>().back();
    // Round numbers count from 1, so the last group, index 12 here, is sent as 13.
    EXPECT_EQ(last.m_nRound, kGroups);
    EXPECT_THAT(last.m_vectRanks, ElementsAre(RankInfo{.m_nRank = 5, .m_bShowTime = true, .m_nNoteLevel = 7}));

    StepSeconds(2);
    for (const auto& dancer : floor.Round().Dancers())
        EXPECT_EQ(dancer->Body()->LocalPosition(), DanceBase::SetDancerPosition(dancer->Pos))
            << "each has glided there";
    ShotAtBothSizes("result");
    EXPECT_EQ(Text("labScore"), fmt::format("Score  {}", kFullScore));
    Tap("ui_dance_result/btnClose");
    floor.WaitForRoom();
}

// Plays by keyboard with a timing calibration set: four hits of varying lateness, a mistyped row,
// a beat with no arrows typed and a beat far too early. Everything after that is left unplayed.
TEST_F(Journey, DanceAuditionMistakes) {
    constexpr float kBpm = 112;
    constexpr float kCalibration = 0.1f;
    DanceFloor floor(*this);
    floor.stage = DanceFloor::kSeasideStage;
    floor.OpenRoom();
    // This setting and kCalibration stand for the same shift of 0.1 seconds. Change one without
    // the other and the strikes below land off the beats they name.
    SettingManager::Instance().SetNoteAdjustValue(100);
    floor.Enter(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);

    const auto type = [&] {
        for (const int direction : WaitingArrows()) Press(kKeys[direction]);
    };
    const auto strike = [&](int group, float beatsLate) {
        floor.StepTo(BeatTime(kBpm, group, 3 + beatsLate) + kCalibration);
        Press(Key::Space);
    };
    int group = 0;
    StageLook stage;
    // Lateness is in beats, of about 0.54 seconds at 112 BPM: exact, 0.10 early, 0.16 late and
    // 0.23 early. These give the 500, 400, 300 and 240 expected further down.
    for (const float beatsLate : {0.0f, -0.18f, 0.3f, -0.43f}) {
        floor.StepTo(BeatTime(kBpm, group, 0));
        stage.Sample(floor.Round());
        if (group == 2) Shot("seaside");
        type();
        strike(group++, beatsLate);
    }
    EXPECT_GE(stage.lamps.size(), 3u) << "the other stage's lamps sweep too";

    floor.StepTo(BeatTime(kBpm, 4, -0.8f));
    Press(Key::Space);
    const std::vector<int> arrows = WaitingArrows();
    ASSERT_EQ(arrows.size(), 2u) << "the beat key does nothing before the group's bar";
    Press(kKeys[arrows[0]]);
    // Adding 1 modulo 4 always gives a direction other than the one awaited, whichever arrow the
    // chart has here.
    Press(kKeys[(arrows[1] + 1) % 4]);
    EXPECT_EQ(WaitingArrows(), arrows) << "a wrong key starts the row again";
    type();
    Press(Key::Up);
    EXPECT_THAT(WaitingArrows(), testing::IsEmpty()) << "but not once it is complete";
    strike(4, 0);

    strike(5, 0);  // with no arrow typed
    floor.StepTo(BeatTime(kBpm, 6, 0));
    type();
    // Lands on beat 1.5 of the bar, after the row was completed on beat 0, so timing alone makes
    // this a miss.
    strike(6, -1.5f);  // outside every band

    floor.StepTo(floor.Round().musicEndTime);
    WaitUntil([] { return !FindNodes("ui_dance/COMPLETE").empty(); });
    EXPECT_TRUE(FindNodes("ALL_PERFECT").empty() && FindNodes("ALL_Combo").empty())
        << "a round with misses is complete";
    const DancingResult result = floor.WaitForResult();
    EXPECT_THAT(FindNodes("COMPLETE"), testing::IsEmpty()) << "the word goes after two seconds";
    EXPECT_THAT(SentScores(*this), ElementsAre(500, 400, 300, 240, 800, 0, 0, 0, 0, 0, 0, 0, 0))
        << "the groups left alone score nothing, show time's too";
    // Thirteen groups less the five that scored: the two spoilt on purpose and the six never
    // touched.
    EXPECT_EQ(result.m_nMiss, 8);
    EXPECT_EQ(Dances().MinResultType(), DanceResultType::Finish);

    StepSeconds(1);
    Shot("alone");
    // This test taps no close button: 15 seconds after the result the dance is still open, and
    // then the room is awaited.
    StepSeconds(14);
    EXPECT_TRUE(IsInDance());
    floor.WaitForRoom();
}

/// The beat button is the one drum with a word on it, and it says it in the player's language.
TEST_F(Journey, DanceAuditionBeatButtonInChinese) {
    ChooseLanguage(Language::Chinese);
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Audition, DanceFloor::kSugarRush, DanceDifficultyLevel::Normal);
    const Sprite* beat = nullptr;
    for (const Sprite* sprite : Find("drumBeat").GetComponentsInTree<Sprite>(Node::Inactive::Skip))
        if (sprite->SpriteName() == "drum_beat") beat = sprite;
    ASSERT_NE(beat, nullptr);
    EXPECT_TRUE(beat->m_isLocalize) << "its picture comes from the player's language, not one Latin word for all";
    EXPECT_NE(beat->FindSprite(), nullptr) << "and the language's atlas has it";
    Shot("zh");
}

TEST_F(Journey, DanceAuditionCutShort) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Audition, DanceFloor::kSugarRush, DanceDifficultyLevel::Normal);
    const Node& camera = floor.Round().DanceCamera()->GetNode();
    Tap("toggleCam");
    // A copy of the position, while camera is a reference to the live node; that is what lets the
    // comparisons below notice movement.
    const Vec3 still = camera.LocalPosition();
    StepSeconds(1);
    EXPECT_EQ(camera.LocalPosition(), still) << "a still camera stays in its own place";
    Tap("toggleCam");
    StepSeconds(0.5);
    EXPECT_NE(camera.LocalPosition(), still) << "and the timeline takes it again";

    // At 146 BPM this is about 4.95 seconds, the start of the second group. Group 0 has passed
    // unplayed and group 1 is showing, which accounts for the two zeros.
    floor.StepTo(BeatTime(146, 1, 0));
    AudioManager::Instance().Stop(AudioChannel::BGM);
    floor.WaitForResult();
    EXPECT_THAT(SentScores(*this), ElementsAre(0, 0)) << "the group on show is scored, and the rest are dropped";
}

TEST_F(Journey, DanceAuditionCutShortInShowTime) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Audition, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    // Fetches the round, camera and floor layer anew on each call, so the same question can be put
    // before and after the dance ends.
    const auto seesStage = [&] {
        const DanceBase& round = floor.Round();
        return round.DanceCamera()->Sees(round.StageObj()->FindDescendant("Floor")->Layer());
    };
    floor.StepTo(BeatTime(124, 12, 6));
    // Asserted rather than expected, since the final check would prove nothing if the stage had
    // been visible all along. Nothing was played up to here, so show time comes without a single
    // hit.
    ASSERT_FALSE(seesStage()) << "in show time";
    AudioManager::Instance().Stop(AudioChannel::BGM);
    floor.WaitForResult();
    EXPECT_TRUE(seesStage()) << "show time ends with the dance, and gives the stage back";
}

}  // namespace
