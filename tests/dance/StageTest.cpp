// The dancers' moves and faces, on avatars of the sample content.

#include "core/audio/AudioManager.h"
#include "dance/MusicData.h"
#include "dance/stage/Choreography.h"
#include "dance/stage/DanceAnimController.h"
#include "dance/stage/DanceEffectController.h"
#include "dance/stage/DanceEmotionController.h"
#include "dance/stage/DanceTimelineController.h"
#include "dance/stage/PartyDanceAnimController.h"
#include "engine/animation/Timeline.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/BundleLoader.h"
#include "tests/character/Playground.h"
#include "tests/support/EventsTest.h"
#include "tests/support/HeldDecodes.h"
#include "tests/support/Waiting.h"

namespace {

using namespace Modules;
using namespace Testing;
using enum FacialGroupType;
using Stage = Playground;

/// The face's shape for a smile, in percent.
constexpr int kSmile = 43;

// Times are given in key frames so that they line up with the tracks' own numbers: key frame 30 is
// one second.
float SecondsOf(int keyFrames) {
    return static_cast<float>(keyFrames) * DanceEmotionConfig::OneKeyFrameTime;
}

// Copies the weight of every blend shape in index order, so that a whole face can be compared at
// two moments, whichever shapes have moved.
std::vector<float> FaceOf(const Player& avatar) {
    std::vector<float> weights;
    for (int shape = 0; shape < avatar.FaceSMR()->BlendShapeCount(); ++shape)
        weights.push_back(avatar.FaceSMR()->BlendShapeWeight(shape));
    return weights;
}

// The second entry begins at key frame 45, inside the first one's span, and has no ramps. The
// smile is still expected to run on to key frame 90, so an empty entry does not cut short the one
// before it.
TEST_F(Stage, AnExpressionFollowsItsRampsAndEndsAtZero) {
    // From 1 s on: a smile grows over two seconds, jumps to 40% half way, and the entry ends at 3 s.
    const std::vector<DanceEmotionData> track{
        {.KeyFrame = 30,
         .BlendShapes = WeiXiao,
         .ListData = {{.BeginKeyFrame = 0, .EndKeyFrame = 60, .BeginValue = 0, .EndValue = 100},
                      {.BeginKeyFrame = 30, .EndKeyFrame = 30, .BeginValue = 40, .EndValue = 40}}},
        {.KeyFrame = 45, .BlendShapes = ChiJing},
    };
    DanceEmotionController emotion;
    emotion.BeginEmotion(she, track);
    const auto smileAt = [&](float time) {
        emotion.Update(time);
        return she.FaceSMR()->BlendShapeWeight(kSmile);
    };

    EXPECT_EQ(smileAt(SecondsOf(29)), 0) << "not begun";
    EXPECT_NEAR(smileAt(SecondsOf(30 + 15)), 25, 0.01);
    // The long ramp alone would give 50 here. The jump begins and ends on one key frame, so it is
    // met at a single moment; the time is therefore the entry's start plus the ramp's own offset,
    // not one separately rounded conversion.
    EXPECT_EQ(smileAt(SecondsOf(30) + SecondsOf(30)), 40) << "a ramp of no length has its end value, and wins";
    EXPECT_NEAR(smileAt(SecondsOf(30 + 45)), 75, 0.01);
    // The end is exclusive: on its last key frame the long ramp would reach 100, yet the shape is
    // already back at 0.
    EXPECT_EQ(smileAt(SecondsOf(30) + SecondsOf(60)), 0) << "the entry ends with its last ramp";
    EXPECT_EQ(smileAt(5), 0);
}

TEST_F(Stage, ShutEyesNeverOpenWiderThanTheAvatarsOwn) {
    const std::vector<float> own = FaceOf(she);
    const std::vector<DanceEmotionData> track{
        {.KeyFrame = 0,
         .BlendShapes = BiYan,
         .ListData = {{.BeginKeyFrame = 0, .EndKeyFrame = 30, .BeginValue = 0, .EndValue = 100},
                      {.BeginKeyFrame = 30, .EndKeyFrame = 60, .BeginValue = 100, .EndValue = 100}}},
    };
    DanceEmotionController emotion;
    emotion.BeginEmotion(she, track);

    emotion.Update(0);
    EXPECT_EQ(FaceOf(she), own) << "at weight 0 the eyelids are the avatar's";
    // Key frame 45 lies in the second ramp, which holds 100, so the update at 46 has the same
    // weight to apply.
    emotion.Update(SecondsOf(45));
    // Both eyelid bones are set to 0 by hand to get a reference face, and the next update is
    // expected to give exactly that face.
    GeneralCharacterData::ChangeFacialBone(*she.FaceSMR(), UpEyelidRotate, 0);
    GeneralCharacterData::ChangeFacialBone(*she.FaceSMR(), DownEyelidRotate, 0);
    const std::vector<float> shut = FaceOf(she);
    emotion.Update(SecondsOf(46));
    EXPECT_EQ(FaceOf(she), shut);
    // Without this the test would also pass on a face whose eyelids had not moved at all.
    EXPECT_NE(shut, own);
}

TEST_F(Stage, NoMoveIsDancedBeforeTheDanceBegins) {
    auto song = std::make_shared<MusicData>();
    song->Name = "Paper Moon";
    song->BPM = 120;
    song->DanceAnimList = {{.DanceBeat = 0, .DanceAnim = "step_clap"}, {.DanceBeat = 9, .DanceAnim = "twist"}};
    Choreography choreography;
    const RoutineHandle loading = StartRoutine(choreography, choreography.LoadDanceAnimData(song));
    // The clips decode on other threads, in the wall's time.
    ASSERT_TRUE(Eventually([&] {
        Step();
        return !loading.IsRunning();
    }));
    ASSERT_TRUE(choreography.BeatsOf("twist"));

    choreography.AddClipsTo(she);
    DanceAnimController moves;
    moves.InitController(she, *song, choreography);
    // The controller is initialised and updated, but BeginDance has not been called. The first
    // move is due on beat 0, which is what the clock already reads, so it is the one that could
    // start too soon.
    for (int frame = 0; frame < 5; ++frame) {
        moves.Update();
        Step();
    }
    EXPECT_EQ(she.CurrentStateType(), State::OnlyIdle) << "the music clock reads 0 while the round loads";

    moves.BeginDance({});
    moves.Update();
    EXPECT_EQ(she.CurrentStateType(), State::DanceAnim);
    EXPECT_EQ(ClipOf(she), "step_clap") << "a move on beat 0 starts with the first beat";
}

/// The stage with the game's events running, which the round's effects follow.
class StageEffects : protected RunningEvents, public Playground {};

// RunningEvents is the first base of the fixture, so the events are up before the Playground is
// built and last until it is torn down.
TEST_F(StageEffects, AreLoadedOnlyOnceTheSoundsOfTheirWordsAreIn) {
    Common::AudioManager& audio = Common::AudioManager::Instance();
    Node& stage = Node::Create("Stage");
    DanceEffectController effects;
    const RoutineHandle loading = StartRoutine(effects, effects.Init(stage));
    // Looked at in the frame in which the loading ends.
    ASSERT_TRUE(Eventually([&] {
        // Checking before stepping means that no further frame runs once the routine has ended, so
        // a sound that came in a frame late would be noticed.
        if (!loading.IsRunning()) return true;
        Step();
        return false;
    }));
    for (const char* sound :
         {"showtime", "result_allperfect", "result_allcombo", "result_complete", "superchallenge"}) {
        EXPECT_TRUE(audio.IsLoaded(sound)) << sound << ", which the song would otherwise decode as it is heard";
    }
    effects.Destroy();
    stage.Destroy();
    audio.Dispose();
}

TEST_F(Stage, AShowDanceLoadsEachCardOnceAndAStopCancelsItsStart) {
    PartyDanceAnimController show(she, false);
    {
        SlowDisk disk;
        show.BeginDance({1, 1, 2}, 1, 0);
        EXPECT_EQ(disk.Waiting(), 2u) << "a card that comes twice is loaded once";
        // A second start and a stop, both while the first cards are still being read. The reads
        // then finish, so a start that had not been cancelled would show within the second stepped
        // below.
        show.BeginDance({2}, 1, 0);
        show.Stop();
        disk.Finish();
    }
    StepSeconds(1);
    EXPECT_NE(she.CurrentStateType(), State::CustomDanceShow) << "stopped while its clips were loading";

    // The clips were read above although their start was cancelled, so the state is checked
    // straight after the call, with no frame between.
    show.BeginDance({1, 2}, 1, 0);
    EXPECT_EQ(she.CurrentStateType(), State::CustomDanceShow) << "clips that are in start at once";
    EXPECT_EQ(ClipOf(she), "step_clap");
    show.Stop();
    EXPECT_EQ(she.CurrentStateType(), State::OnlyIdle);
    show.Dispose();
}

TEST_F(Stage, AShowDanceOfAnAvatarThatDecodesOffTheFrameStartsInALaterFrameWithTheLastCardsAskedFor) {
    she.DecodeOffTheFrame();
    PartyDanceAnimController show(she, false);
    HeldDecodes decodes;
    show.BeginDance({1}, 1, 0);
    EXPECT_NE(she.CurrentStateType(), State::CustomDanceShow) << "its clip decodes on other threads";
    show.BeginDance({2}, 1, 0);

    // The first card's clip comes in while the later start waits for its own, and starts nothing.
    decodes.Release("step_clap");
    // Waits until the first clip is really decoded; otherwise the check below would pass merely
    // because nothing had arrived. The bundle may not be open on early tries, hence the null test.
    ASSERT_TRUE(Eventually([&] {
        Step();
        const auto bundle = BundleLoader::Instance().FindOpenBundle("animation/dance/girl/step_clap.u");
        return bundle && bundle->IsDecoded("step_clap.clip");
    }));
    EXPECT_NE(she.CurrentStateType(), State::CustomDanceShow) << "started without the later start's clip";

    decodes.Release();
    ASSERT_TRUE(Eventually([&] {
        Step();
        return she.CurrentStateType() == State::CustomDanceShow;
    }));
    EXPECT_EQ(ClipOf(she), "twist") << "the later start, in place of the one that was waiting";
    show.Stop();
    show.Dispose();
}

TEST_F(Stage, EveryShowTimePlaysTheWholeShowTimeTimelineInItsWindow) {
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    DanceTimelineController film;
    const RoutineHandle loading = StartRoutine(film, film.Init("A song without cameras", camera));
    SecondsUntil([&] { return !loading.IsRunning(); });
    film.SetVirtualCameraLookAt(she);
    // The sample show times are 16 beats at 120 a minute, and cut between lenses of 34 and 28 degrees at 4 s.
    film.AddShowTimeTrack(10, 14);
    film.AddShowTimeTrack(20, 20);
    film.AddShowTimeTrack(30, 38);

    TimelinePlayer& dance = *world.Find("Timeline")->GetComponent<TimelinePlayer>();
    const auto lensAt = [&](double time) {
        // The step advances the playing timeline by one frame, so starting a frame early puts the
        // evaluated moment at the time asked for. Stopping lets the next probe jump forwards or
        // back.
        dance.time = time - kFrame;
        dance.Play();
        Step();
        dance.Stop();
        return camera.fieldOfView;
    };
    const float dancing = lensAt(9);
    // Eight seconds squeezed into 10 to 14 s move the cut from 4 s to 2 s in, that is to 12 s,
    // with a probe on either side. The set shows that both lenses were seen, not which came first.
    EXPECT_EQ((std::set{lensAt(11.5), lensAt(12.5)}), (std::set{28.0f, 34.0f})) << "twice as fast in 4 s";
    EXPECT_EQ(lensAt(20), lensAt(21)) << "a show time of no length has no cameras";
    EXPECT_EQ((std::set{lensAt(33), lensAt(35)}), (std::set{28.0f, 34.0f}));
    // Outside the windows the lens must be the one read at first, so no show time leaves its own
    // behind.
    EXPECT_EQ(lensAt(9), dancing);
    film.Destroy();
    camera.GetNode().Destroy();
}

}  // namespace
