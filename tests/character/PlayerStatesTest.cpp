/*
 * Runs avatars through their states in a stepped world: pooling, walking, resting, held and
 * missing clips, catching, fishing, dancing, blinking and posing. Most tests ask an avatar for a
 * state, advance frames with `Step` or `SecondsUntil`, and then compare the current state, clip or
 * number of callbacks. State objects are pooled and shared between avatars, so late loads and
 * reports must reach only the use of a state that asked for them. `SlowDisk` and `HeldDecodes`
 * keep loads open long enough to interrupt a state, while the `BeatSchedule` test needs no world
 * at all.
 */
#include "character/CrowdPosing.h"
#include "character/face/PlayerEmotionController.h"
#include "character/states/BeatSchedule.h"
#include "character/states/DanceAnimData.h"
#include "character/states/PlayerStateCtrl.h"
#include "core/effects/FollowPosition.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Roster.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/character/Playground.h"
#include "tests/support/HeldDecodes.h"
#include "tests/support/Waiting.h"

namespace {

using namespace Modules;
using namespace Testing;
using PlayerStates = Playground;

TEST_F(PlayerStates, AStateReturnsToItsPoolOneChangeAfterItWasLeft) {
    she.PlayOnlyIdleAnim();
    const PlayerState* first = she.StateCtrl()->CurrState();
    she.PlayOnlyIdleAnim();
    // The second change leaves the first state, and only this third one gives it back, after
    // taking a state for itself. The pool therefore hands `first` to him and not to her.
    she.PlayOnlyIdleAnim();
    EXPECT_NE(she.StateCtrl()->CurrState(), first);
    he.PlayOnlyIdleAnim();
    EXPECT_EQ(he.StateCtrl()->CurrState(), first);

    // A null state is refused with an error, and the current one stays.
    he.StateCtrl()->ChangeState(nullptr);
    EXPECT_TRUE(log.TakeError("State Not Exist"));
    EXPECT_EQ(he.CurrentStateType(), State::OnlyIdle);
}

TEST_F(PlayerStates, ALateClipIsNotPlayedByAStateThatNowServesAnotherAvatar) {
    SlowDisk disk;
    she.PlayOnceOptionalAnimState("kuzi");
    const PlayerState* state = she.StateCtrl()->CurrState();
    she.PlayIdleAnim();
    // One change leaves the state, and a second returns it to the pool, from which he then draws
    // it.
    she.PlayIdleAnim();
    he.PlayOnceOptionalAnimState("xiezi");
    // Everything after this rests on both avatars having had the same object.
    ASSERT_EQ(he.StateCtrl()->CurrState(), state);

    disk.Finish("kuzi");
    // Long enough for a wrongly started clip to run out. His own clip is still held back, so his
    // state must neither play nor end.
    StepSeconds(10);
    EXPECT_EQ(ClipOf(she), "idle");
    EXPECT_EQ(he.CurrentStateType(), State::OnceAction);
    disk.Finish();
    const float length = he.CurrentAnimState()->Length();
    // The state hands over to idle 0.3 s before its clip ends.
    EXPECT_NEAR(SecondsUntil(he, State::Idle), length - 0.3, 0.03);
}

TEST_F(PlayerStates, AWalkReportsItsEndOnceAndTheReportMayStartTheNext) {
    int dropped = 0;
    int arrivals = 0;
    // The next order replaces this walk before it arrives, so its callback must never run.
    she.Move({0, 0, 5}, Count(dropped));
    Step(10);
    // The callback starts another walk from within the report of the first, which must not be
    // overwritten as the first one finishes.
    she.Move({-2, 0, 0}, Bind(&she, [&] { she.Move({-2, 0, -3}, Count(arrivals)); }));
    SecondsUntil([&] { return arrivals > 0; });
    StepSeconds(1);

    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(she.CurrentStateType(), State::Idle);
    EXPECT_LT(Distance(she, {-2, 0, -3}), 0.15f);
    // The last leg runs from z = 0 to z = -3, so she ends up facing along negative z.
    EXPECT_LT(she.ModelRoot()->Forward().z, -0.99f);
}

TEST_F(PlayerStates, AMoveThatArrivesBeforeTheFloorCanBeWalkedIsKeptForIt) {
    // A copy, so that switching surfaces cannot disturb the loop and the same ones can be switched
    // on again later.
    std::vector<NavSurface*> floors(Roster<NavSurface>::All().begin(), Roster<NavSurface>::All().end());
    for (NavSurface* floor : floors) floor->SetEnabled(false);
    int arrivals = 0;
    she.Move({0, 0, 5});
    Step(5);
    // Replaces the order given before, while neither can be walked yet. Only this target may be
    // reached once the floor is back.
    she.Move({-2, 0, 3}, Count(arrivals));
    Step(5);
    EXPECT_EQ(she.CurrentStateType(), State::Move);
    EXPECT_EQ(arrivals, 0);

    for (NavSurface* floor : floors) floor->SetEnabled(true);
    SecondsUntil([&] { return arrivals > 0; });
    EXPECT_LT(Distance(she, {-2, 0, 3}), 0.15f);

    // Where no path leads, the avatar is placed at the target.
    she.Move({400, 0, 400}, Count(arrivals));
    SecondsUntil([&] { return arrivals > 1; });
    EXPECT_LT(Distance(she, {400, 0, 400}), 0.15f);
}

TEST_F(PlayerStates, AMoveThatArrivesBeforeTheAgentIsKeptForIt) {
    she.ModelRoot()->GetComponent<NavAgent>()->Destroy();
    Step();
    int arrivals = 0;
    she.Move({1, 0, 4}, Count(arrivals));
    Step(5);
    // Added switched off: the waiting walk has to notice the agent and get it going by itself.
    she.ModelRoot()->AddComponent<NavAgent>().SetEnabled(false);
    SecondsUntil([&] { return arrivals > 0; });
    EXPECT_LT(Distance(she, {1, 0, 4}), 0.15f);
}

TEST_F(PlayerStates, TheAvatarMayBeDestroyedByTheReportOfItsWalk) {
    she.Move({0, 0, 1}, Bind(&she, [&] { she.Destroy(); }));
    SecondsUntil([&] { return !she.IsAlive(); });
    // A few more frames, in which nothing may still reach for the destroyed avatar.
    Step(2);
}

TEST_F(PlayerStates, MountingOnTheWayChangesClipAndSpeedWithoutStopping) {
    she.Move({0, 0, 5});
    Step(10);
    she.LoadAndPutOnCostume({kScooter});
    Step(2);
    EXPECT_EQ(she.CurrentStateType(), State::Move);
    EXPECT_EQ(ClipOf(she), "ride_82202_zoulu_g");
    // The agent takes the scooter's speed during the walk, not just at the start of the next one.
    EXPECT_EQ(she.ModelRoot()->GetComponent<NavAgent>()->speed, EquipRow(kScooter).f_Speed);
}

TEST_F(PlayerStates, AnIdleAvatarRestsNowAndThenButNotOnAVehicle) {
    she.LoadAndPutOnCostume({kBearSuit});
    he.LoadAndPutOnCostume({10601, kScooter});
    Step();
    const std::string standing = ClipOf(she);
    const std::string sitting = ClipOf(he);

    // The rest has to begin between 9.9 and 19.1 s after the start.
    EXPECT_NEAR(SecondsUntil([&] { return ClipOf(she) != standing; }), 14.5, 4.6);
    const float length = she.CurrentAnimState()->Length();
    // The resting clip plays once in full, and then she stands as before.
    EXPECT_NEAR(SecondsUntil([&] { return ClipOf(she) == standing; }), length, 0.03);
    for (int second = 0; second < 10; ++second) {
        EXPECT_EQ(ClipOf(he), sitting);
        StepSeconds(1);
    }
}

TEST_F(PlayerStates, AHeldAnimationSlowsToAStop) {
    she.PlayOnceHoldAnim("shengli_1");
    // A second past the clip's length, by when a state that merely plays once would have gone back
    // to idle.
    StepSeconds(she.CurrentAnimState()->Length() + 1);
    EXPECT_EQ(she.CurrentStateType(), State::OnceHold);
    EXPECT_EQ(she.CurrentAnimState()->speed, 0);
    EXPECT_FALSE(she.StateCtrl()->CurrState()->CanMove());
}

TEST_F(PlayerStates, AMissingClipEndsInIdle) {
    she.PlayOnceOptionalAnimState("no_such_clip");
    he.PlayOnceHoldAnim("no_such_clip");
    EXPECT_TRUE(log.TakeError("no_such_clip"));
    while (log.TakeError("no_such_clip")) continue;
    StepSeconds(10);
    for (const Player* avatar : {&she, &he}) {
        EXPECT_EQ(avatar->CurrentStateType(), State::Idle);
        // He was sent into a hold, which brings a clip's speed down to 0; idle must run at the
        // normal speed again.
        EXPECT_EQ(avatar->CurrentAnimState()->speed, 1);
    }
}

TEST_F(PlayerStates, AnEggIsReportedAndRemovedHoweverTheCatchEnds) {
    // The catch ends by itself, by another state, or with the avatar. Destroying her comes last
    // because the earlier endings need her alive.
    const std::vector<std::function<void()>> endings{
        [&] { SecondsUntil(she, State::Idle); },
        [&] { she.Move({1, 0, 0}); },
        [&] { she.Destroy(); },
    };
    for (const auto& end : endings) {
        int reports = 0;
        const Handle<ClipPlayer> egg = Node::Create("Egg").AddComponent<ClipPlayer>();
        she.PlayCatchEggState(egg, false, 2, Count(reports));
        EXPECT_EQ(ClipOf(she), "egg_lose_02");
        end();
        EXPECT_EQ(reports, 1);
        // The handle reads as empty once its component is destroyed, so this shows that the egg is
        // gone.
        EXPECT_FALSE(egg);
    }
}

TEST_F(PlayerStates, FishingPlaysNothingUntilRodAndClipsAreIn) {
    SlowDisk disk;
    she.PlayFishingState(false, Node::Create("Point"));
    // Asked for before anything has loaded, so the state must remember it and go straight to this
    // clip later.
    she.PlayPullRodEndAnim();
    // Lets in only the loads with this name. Another one is still out, so she keeps standing idle.
    disk.Finish("diaoyu");
    Step(5);
    EXPECT_EQ(ClipOf(she), "idle");
    disk.Finish();
    Step();
    EXPECT_EQ(ClipOf(she), "diaoyu_jieshu");
    EXPECT_TRUE(she.CardItemObj()->GetComponent<ClipPlayer>()->IsPlaying("diaoyu_jieshu_g"));

    he.PlayFishingState(true, Node::Create("Point"));
    he.PlayIdleAnim();
    disk.Finish();
    Step(5);
    // He left before his loads came in, so they must neither put a rod in his hand nor start a
    // clip.
    EXPECT_FALSE(he.CardItemObj());
    EXPECT_EQ(ClipOf(he), "idle");
}

// An avatar whose owner waits for it anyway decodes the clips and props that its states ask for on other threads: they
// are not there in the call that asks, and play some frames later. Left meanwhile, the state plays and holds nothing.
TEST_F(PlayerStates, WhatAStateAsksForDecodesOffTheFrameAndComesInALaterFrame) {
    const Handle<Node> point = Node::Create("Point");
    const struct {
        std::string clip;
        std::function<void(Player&)> ask;
        bool holdsProp;
    } cases[] = {
        {"kuzi", [](Player& avatar) { avatar.PlayOnceOptionalAnimState("kuzi"); }, false},
        {"diaoyu_qishi", [&](Player& avatar) { avatar.PlayFishingState(false, point); }, true},
    };
    for (const auto& [clip, ask, holdsProp] : cases) {
        SCOPED_TRACE(clip);
        // The decodes take their time on the wall's clock, however fast the frames go.
        const auto eventually = [&](const std::function<bool()>& holds) {
            return Eventually([&] {
                Step();
                return holds();
            });
        };
        // He asks and leaves at once. The clip still arrives and stays available, but the state he
        // left must not play it or give him a prop.
        he.DecodeOffTheFrame();
        ask(he);
        he.PlayIdleAnim();
        EXPECT_TRUE(eventually([&] { return he.HasAnim(clip); }));
        StepSeconds(1);
        EXPECT_EQ(ClipOf(he), "idle");
        EXPECT_FALSE(he.CardItemObj());

        she.DecodeOffTheFrame();
        {
            // Held, so that a busy machine cannot let them finish before the call has returned.
            const HeldDecodes decodes;
            ask(she);
            EXPECT_FALSE(she.HasAnim(clip));
            EXPECT_FALSE(she.CardItemObj());
        }
        // Once the decodes are released, the same request that showed nothing in its own call
        // takes effect.
        EXPECT_TRUE(eventually([&] { return ClipOf(she) == clip; }));
        EXPECT_EQ(static_cast<bool>(she.CardItemObj()), holdsProp);
        // The next case expects empty hands, so she leaves the state first.
        she.PlayIdleAnim();
    }
}

TEST_F(PlayerStates, AShowStartsAtItsOffsetAndReportsItsEndOnce) {
    for (const char* name : {"kuzi", "xiezi"}) she.PrepareAnim(name);
    const float first = she.CharacterAim()->State("kuzi")->Length();
    const float second = she.CharacterAim()->State("xiezi")->Length();
    int reports = 0;

    // The unknown name is skipped, so one round lasts `first + second`. The offset takes up that
    // round, the first clip of the next and half a second more, which lands 0.5 s into `xiezi`.
    she.PlayCustomDanceShow({"kuzi", "never_added", "xiezi"}, 1, false, 2 * first + second + 0.5f, Count(reports));
    EXPECT_EQ(ClipOf(she), "xiezi");
    she.ChangeCustomDanceShowAnimSpeed(2);
    // At double speed, the remaining `second - 0.5` seconds take half as long.
    EXPECT_NEAR(SecondsUntil([&] { return reports > 0; }), (second - 0.5) / 2, 0.05);
    StepSeconds(1);
    EXPECT_EQ(reports, 1);

    she.PlayCustomDanceShow({"kuzi", "xiezi"}, 1, true, 0, Count(reports));
    // A round and half a clip later, the repeating show is back in its first clip and has reported
    // nothing.
    StepSeconds(first + second + first / 2);
    EXPECT_EQ(ClipOf(she), "kuzi");
    EXPECT_EQ(reports, 1);
}

TEST_F(PlayerStates, ADanceAsksForItsSuccessorJustBeforeItsEnd) {
    she.PrepareAnim("kuzi");
    auto dance = std::make_shared<DanceAnimData>();
    dance->AnimName = "kuzi";
    she.PlayDanceAnim(dance, -0.5f, 120, Bind(&she, [&] { she.PlayOnlyIdleAnim(); }));
    const float length = she.CurrentAnimState()->Length();
    // The offset of -0.5 takes half a second off the wait, and the dance asks 0.15 s before its
    // end: a clip of 4 s would change after 3.35 s.
    EXPECT_NEAR(SecondsUntil(she, State::OnlyIdle), length - 0.5 - 0.15, 0.04);
}

TEST_F(PlayerStates, EyesBlinkUnlessTheFaceHasAClipToPlay) {
    constexpr int kUpperLidShut = 23;
    // A fixed seed makes the moments of the blinks the same in each run.
    Random::Shared() = Random(1);
    PlayerEmotionController emotion;
    emotion.Init(she);
    // The middle of the slider leaves the lid's shape at 0, so any weight on it comes from a
    // blink.
    she.SetFacialValue(FacialGroupType::UpEyelidRotate, 50);
    // The test owns this controller, so it has to update it in each step itself.
    const auto updateUntilLidIs = [&](float weight) {
        return SecondsUntil([&] {
            emotion.Update();
            return she.FaceSMR()->BlendShapeWeight(kUpperLidShut) == weight;
        });
    };
    const auto expression = [&] {
        float sum = 0;
        // Shapes from 28 up carry expressions. The blinking lid at 23 lies below them and does not
        // disturb the sum.
        for (int i = 28; i < she.FaceSMR()->BlendShapeCount(); ++i) sum += she.FaceSMR()->BlendShapeWeight(i);
        return sum;
    };

    updateUntilLidIs(100);
    EXPECT_LT(updateUntilLidIs(0), 0.3);

    she.PlayOnceHoldAnim("shengli_1");
    StepSeconds(1);
    EXPECT_GT(expression(), 0);
    she.PlayOnlyIdleAnim();
    Step();
    // Leaving the state must clear the expression within a frame, after which blinking starts
    // again.
    EXPECT_EQ(expression(), 0);
    updateUntilLidIs(100);
}

// Timed from its load, each face's first blink falls at its own moment, so that a crowd that loads at once does not
// blink in unison.
TEST_F(PlayerStates, FacesThatLoadTogetherBlinkAtTheirOwnMoments) {
    constexpr int kUpperLidShut = 23;
    she.SetFacialValue(FacialGroupType::UpEyelidRotate, 50);
    const auto lid = [&] { return she.FaceSMR()->BlendShapeWeight(kUpperLidShut); };
    const float open = lid();
    std::vector<double> firstBlinks;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before `Init`, so that each controller draws its first moment from a different
        // sequence.
        Random::Shared() = Random(seed);
        PlayerEmotionController emotion;
        emotion.Init(she);
        const auto update = [&] {
            emotion.Update();
            return lid();
        };
        firstBlinks.push_back(SecondsUntil([&] { return update() != open; }));
        // Waits for the lid to open again, or the next face would seem to blink at once.
        SecondsUntil([&] { return update() == open; });
    }
    std::ranges::sort(firstBlinks);
    // In sorted order, four neighbours more than 0.1 s apart mean that no stretch of 0.1 s holds
    // more than three first blinks.
    for (size_t i = 3; i < firstBlinks.size(); ++i) EXPECT_GT(firstBlinks[i] - firstBlinks[i - 3], 0.1) << i;
}

TEST(BeatSchedule, KeyFramesLandOnTheirBeatsWheneverTheClipIsEntered) {
    struct Case {
        float elapsed;
        float time;
        /// At the start, and then at 1 s and 2 s of the clip.
        std::array<float, 3> speeds;
    };
    // At 120 beats a minute, the three stretches of 30, 30 and 90 frames take 1, 1 and 2 seconds.
    DanceAnimData dance;
    dance.BeatCount = 8;
    dance.FrameCount = 150;
    dance.KeyBeatFrames = {{2, 30}, {4, 60}};

    // The last stretch has 3 s of clip for 2 s of music, hence a speed of 1.5. Entered 3 s in, the
    // clip has passed its first 2 s at normal speed and one more second at 1.5, so it starts at
    // 3.5.
    for (const Case& each : {Case{0, 0, {1, 1, 1.5f}}, Case{-2, 0, {1, 0.5f, 1.5f}}, Case{1.5f, 1.5f, {1, 1, 1.5f}},
                             Case{3, 3.5f, {1.5f, 1.5f, 1.5f}}}) {
        SCOPED_TRACE(each.elapsed);
        ClipState clip("dance", std::make_shared<Clip>());
        BeatSchedule schedule;
        schedule.Begin(clip, dance, 120, each.elapsed);
        EXPECT_FLOAT_EQ(clip.time, each.time);
        for (size_t second = 0; second < each.speeds.size(); ++second) {
            // Never moves the clip back: one entered at 3.5 s stays there and keeps the last
            // stretch's speed.
            clip.time = std::max(clip.time, static_cast<float>(second));
            schedule.Follow(clip);
            EXPECT_FLOAT_EQ(clip.speed, each.speeds[second]);
        }
    }
}

// Where no frame is drawn, as in a minimised window, nothing tells how large an avatar shows: a crowd past the number
// that pose in every frame still does, and their plates follow them in every frame.
TEST_F(PlayerStates, ACrowdThatNoViewShowsPosesInEveryFrame) {
    std::vector<Player*> crowd = {&she, &he};
    // Runs until the crowd holds one avatar more than may pose in every frame when views are
    // drawn.
    while (crowd.size() <= CrowdPosing::kEveryFrame) {
        crowd.push_back(
            &Actor::Add(crowd.size() % 2 ? Common::SexType::Boy : Common::SexType::Girl, {0.5f * crowd.size(), 0, 2}));
    }
    // Several frames in a row, since an avatar that poses in every second frame could pass a
    // single check.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        for (Player* avatar : crowd) {
            ASSERT_TRUE(avatar->CharacterAim()->IsPosing()) << "in frame " << frame;
            ASSERT_TRUE(avatar->PlatePace()->isDue) << "in frame " << frame;
        }
    }
}

}  // namespace
