/*
 * Checks curves, then runs clips on a small figure and reads back what they did to its nodes and
 * components. The fixture adds one-second clips to a ClipPlayer; tests start, fade or queue them
 * by name, and Step or StepSeconds moves the world on before the values are read. Later tests
 * change the scene while a clip plays: targets are destroyed, switched on or moved by something
 * else.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

#include "engine/animation/Curve.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

constexpr float kClose = 1e-3f;

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.3f), 0.3f);
    // An ease is 3t² - 2t³, here 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(2), 1);
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, SmoothTangentsNeverOvershoot) {
    // A rise of 10 in 0.1 seconds is followed by a rise of 1 in 1.9. A tangent averaged from the
    // neighbouring keys would carry the curve past 11 and back, and the samples would then fall.
    Curve curve{{{0, 0}, {0.1f, 10}, {2, 11}, {3, 11}}};
    curve.SmoothTangents();
    for (float time = 0; time < 3; time += 0.01f) {
        EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f) + kClose) << time;
    }
}

class ClipPlayerTest : public Testing::WorldTest {
protected:
    std::shared_ptr<ClipState> Add(const std::string& name, WrapMode wrapMode, std::vector<ClipTrack> tracks) {
        auto clip = std::make_shared<Clip>();
        clip->length = 1;
        clip->wrapMode = wrapMode;
        clip->tracks = std::move(tracks);
        player.AddClip(clip, name);
        return player.State(name);
    }

    /// Moves the hand along x in one second.
    std::shared_ptr<ClipState> AddSlide(const std::string& name, float from, float to, WrapMode wrap = WrapMode::Once) {
        return Add(name, wrap, {{.path = "Arm/Hand", .times = {0, 1}, .values = {Vec4(from), Vec4(to)}}});
    }

    float X() const { return hand.LocalPosition().x; }

    // Members are initialised in the order of their declaration, so root has to come before the
    // hand and the player that are built on it.
    Node& root = Node::Create("Figure");
    Node& hand = Node::Create("Hand", Node::Create("Arm", root));
    ClipPlayer& player = root.AddComponent<ClipPlayer>();
};

TEST_F(ClipPlayerTest, WrapModesDecideWhatFollowsTheEnd) {
    // After 1.25 seconds, Once has stopped at its end with its time back at 0, Hold stays at 1,
    // Loop is 0.25 into its second round and PingPong is 0.25 on its way back. The state's time is
    // not wrapped, so it reads 1.25 for the last three.
    const struct {
        WrapMode mode;
        float x;
        bool playing;
    } cases[] = {{WrapMode::Once, 1, false},
                 {WrapMode::Hold, 1, true},
                 {WrapMode::Loop, 0.25f, true},
                 {WrapMode::PingPong, 0.75f, true}};
    for (const auto& [mode, x, playing] : cases) {
        const auto state = AddSlide("slide", 0, 1, mode);
        player.Play("slide");
        StepSeconds(1.25);
        EXPECT_NEAR(X(), x, kClose) << EnumName(mode);
        EXPECT_EQ(player.IsPlaying(), playing) << EnumName(mode);
        EXPECT_NEAR(state->time, playing ? 1.25f : 0, kClose) << EnumName(mode);
    }
}

TEST_F(ClipPlayerTest, PlaysFromATimeThatWasSetAndBackwards) {
    const auto state = AddSlide("slide", 0, 1);
    state->SetNormalizedTime(1);
    // Backwards at double speed from 1, 0.25 seconds take off 0.5.
    state->speed = -2;
    player.Play();
    StepSeconds(0.25);
    EXPECT_NEAR(X(), 0.5f, kClose);

    // Neither call keeps the clip from running on: another 0.3 seconds take off 0.6, which is past
    // the start, so it stops with x at 0.
    player.CrossFade("slide");
    EXPECT_EQ(player.CrossFade("unknown"), nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(state->IsPlaying());
}

TEST_F(ClipPlayerTest, AFadeBlendsEvenlyAndMayBeInterrupted) {
    const auto low = AddSlide("low", 0, 0);
    AddSlide("high", 8, 8, WrapMode::Loop);
    AddSlide("far", 20, 20, WrapMode::Loop);
    // Low has 0.1 seconds left, less than the fade. A quarter of the way in, it still weighs 0.75
    // against 0.25 for high, so x is 0.25 * 8 = 2; without it x would be 8.
    player.Play("low")->time = 0.9f;
    player.CrossFade("high", 1);
    StepSeconds(0.25);
    EXPECT_NEAR(X(), 2, kClose) << "the clip that ran out still counts";

    // Halfway through this fade half of the old mix is left: low 0.375, high 0.125 and far 0.5, so
    // 1 + 10 = 11.
    player.CrossFade("far", 0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(X(), 11, kClose);
    StepSeconds(0.3);
    EXPECT_NEAR(X(), 20, kClose);
    EXPECT_FALSE(low->IsPlaying() || player.IsPlaying("high"));
}

TEST_F(ClipPlayerTest, WhatTheNextClipLeavesAloneFadesBackToRest) {
    // Set before a clip drives the hand, so 3 is the rest it returns to. The one track of still
    // leads to no node, so nothing holds the hand once raised has faded out.
    hand.SetLocalPosition(Vec3(3));
    AddSlide("raised", 9, 9, WrapMode::Loop);
    Add("still", WrapMode::Loop, {{.path = "No/Such/Node", .times = {0}, .values = {Vec4(1)}}});
    player.Play("raised");
    Step();
    player.CrossFade("still");
    StepSeconds(0.5);
    EXPECT_NEAR(X(), 3, kClose);
}

// Clips are bound as they are added, so that starting one in mid-dance costs nothing; one whose node comes later
// finds it when it starts.
TEST_F(ClipPlayerTest, AClipFindsANodeThatCameAfterIt) {
    Add("wave", WrapMode::Hold,
        {{.path = "Arm/Hand", .times = {0, 1}, .values = {Vec4(1), Vec4(1)}},
         {.path = "Arm/Finger", .times = {0, 1}, .values = {Vec4(2), Vec4(2)}}});
    Node& finger = Node::Create("Finger", *root.Find("Arm"));
    player.Play("wave");
    Step();
    EXPECT_NEAR(X(), 1, kClose);
    EXPECT_NEAR(finger.LocalPosition().x, 2, kClose);
}

TEST_F(ClipPlayerTest, RotationsBlendTheShortWayWhateverTheirSign) {
    // A quaternion and its negative are the same turn, but this one's dot product with the
    // identity is negative. Averaged as they stand, the two would give 225 degrees instead of 45.
    const Quat turned = -AngleAxis(90, kUp);
    ClipTrack track{.path = "Arm/Hand", .property = ClipProperty::Rotation, .times = {0}, .values = {{0, 0, 0, 1}}};
    Add("ahead", WrapMode::Loop, {track});
    track.values = {{turned.x, turned.y, turned.z, turned.w}};
    Add("aside", WrapMode::Loop, {track});
    player.Play("ahead");
    player.CrossFade("aside", 1);
    StepSeconds(0.5);
    EXPECT_NEAR(hand.LocalEuler().y, 45, 0.1f);
}

TEST_F(ClipPlayerTest, QueuedClipsFollowInTurn) {
    AddSlide("first", 0, 1);
    AddSlide("second", 5, 6, WrapMode::Loop);
    // First is queued twice and must play twice: at 1.5 seconds it is halfway through its second
    // run, and at 2.5 second is halfway from 5 to 6.
    for (const char* name : {"first", "first", "second"}) player.Queue(name, 0);
    StepSeconds(1.5);
    EXPECT_NEAR(X(), 0.5f, 0.05f);
    StepSeconds(1);
    EXPECT_NEAR(X(), 5.5f, 0.05f);
}

TEST_F(ClipPlayerTest, DrivesBlendShapesCamerasMaterialsAndActivation) {
    auto& face = root.AddComponent<SkinnedMeshRenderer>();
    face.mesh = std::make_shared<Mesh>();
    face.mesh->blendShapes = {{"Frown"}, {"Smile"}};
    auto& camera = root.AddComponent<Camera>();
    const auto rising = [](ClipProperty property, std::string argument) {
        return ClipTrack{"", property, std::move(argument), false, {0, 1}, {Vec4(0), Vec4(80)}};
    };
    Add("all", WrapMode::Once,
        {rising(ClipProperty::BlendShape, "Smile"),
         rising(ClipProperty::FieldOfView, ""),
         rising(ClipProperty::Material, "_Level"),
         {"Arm", ClipProperty::Active, "", true, {0, 0.4f}, {Vec4(1), Vec4(0)}}});
    player.Play("all");
    StepSeconds(0.5);
    EXPECT_NEAR(face.BlendShapeWeight(1), 40, kClose);
    EXPECT_NEAR(camera.fieldOfView, 40, kClose);
    EXPECT_NEAR(face.properties.GetFloat("_Level"), 40, kClose);
    EXPECT_FALSE(hand.IsActiveInWorld());

    // The clip goes on with two of its targets gone and still has to drive the camera: 0.75 * 80 =
    // 60.
    hand.Destroy();
    face.Destroy();
    StepSeconds(0.25);
    EXPECT_NEAR(camera.fieldOfView, 60, kClose);
}

/// Gives the player a clip as its node is switched on.
class ClipGiver : public Component {
public:
    ClipPlayer* player = nullptr;
    std::shared_ptr<Clip> clip;

private:
    void OnEnable() override { player->AddClip(clip, "joined"); }
};

// A clip that switches a node on may so bind another clip to the same player, and add targets while its own are
// being set: those after the switch are set all the same.
TEST_F(ClipPlayerTest, AClipThatSwitchesANodeOnMayBindAnotherToThePlayer) {
    Node& arm = *root.Find("Arm");
    // Switched off before the giver is added, so that OnEnable waits until the clip switches the
    // arm on; by then the player and clip that it uses are set.
    arm.SetActive(false);
    auto& giver = arm.AddComponent<ClipGiver>();
    giver.player = &player;
    giver.clip = std::make_shared<Clip>();
    giver.clip->length = 1;
    std::vector<Node*> fingers;
    // So many new targets make it likely that a list of them grows and moves its storage while the
    // player goes through it, which would invalidate references into it.
    for (int i = 0; i < 40; ++i) {
        fingers.push_back(&Node::Create(fmt::format("Finger{}", i), arm));
        giver.clip->tracks.push_back({.path = fmt::format("Arm/Finger{}", i), .times = {0}, .values = {Vec4(2)}});
    }
    Add("show", WrapMode::Hold,
        {{"Arm", ClipProperty::Active, "", true, {0}, {Vec4(1)}},
         {.path = "Arm/Hand", .times = {0}, .values = {Vec4(1)}}});
    player.Play("show");
    Step();
    EXPECT_TRUE(hand.IsActiveInWorld());
    EXPECT_NEAR(X(), 1, kClose);

    player.Play("joined");
    Step();
    for (const Node* finger : fingers) EXPECT_NEAR(finger->LocalPosition().x, 2, kClose) << finger->Name();
}

/// Turns the hand aside as its node is switched on.
class HandTurner : public Component {
    void OnEnable() override {
        if (const Handle<Node> hand = GetNode().Find("Hand")) hand->SetLocalEuler({0, 90, 0});
    }
};

// A clip that plays alone leaves a node that keeps one turn as it is, but whatever else moves the node between frames,
// or in a frame as the clip switches another node on, it sets right again.
TEST_F(ClipPlayerTest, AClipSetsAStillNodeAgainWhenSomethingElseMovedIt) {
    Node& arm = *root.Find("Arm");
    arm.AddComponent<HandTurner>();
    const Quat kept = AngleAxis(30, kUp);
    const ClipTrack turn{.path = "Arm/Hand",
                         .property = ClipProperty::Rotation,
                         .times = {0},
                         .values = {{kept.x, kept.y, kept.z, kept.w}}};
    // First, so that switching the arm comes before turning the hand.
    Add("blinking arm", WrapMode::Loop,
        {{"Arm", ClipProperty::Active, "", true, {0, 0.25f, 0.5f}, {Vec4(1), Vec4(0), Vec4(1)}}, turn});
    Add("still", WrapMode::Loop, {turn, {.path = "Arm/Hand", .times = {0}, .values = {Vec4(2)}}});
    // The absolute value lets a quaternion and its negative count as the same turn; 1 means no
    // difference.
    const auto keeps = [&](const std::string& when) {
        EXPECT_NEAR(std::abs(glm::dot(hand.LocalRotation(), kept)), 1, kClose) << when;
    };

    player.Play("still");
    Step();
    keeps("as it starts");
    hand.SetLocalEuler({0, 60, 0});
    hand.SetLocalPosition(Vec3(5));
    Step();
    keeps("after it was turned");
    EXPECT_NEAR(X(), 2, kClose) << "after it was moved";

    player.Play("blinking arm");
    StepSeconds(0.3);
    // The arm is off from 0.25 to 0.5 seconds. In the step that switches it on, HandTurner turns
    // the hand to 90 degrees, and the clip's second track has to put it back before that step
    // ends.
    ASSERT_FALSE(arm.IsActiveSelf());
    while (!arm.IsActiveSelf()) Step();
    keeps("as the arm is switched on again");
}

// An avatar out of sight keeps still, but must be in step as it comes into view, and what it shows or hides still
// follows its clips.
TEST_F(ClipPlayerTest, APlayerThatDoesNotPoseKeepsItsNodesStillAndItsClipsInStep) {
    const auto state = Add("slide and hide", WrapMode::Once,
                           {{.path = "Arm/Hand", .times = {0, 1}, .values = {Vec4(0), Vec4(1)}},
                            {"Arm", ClipProperty::Active, "", true, {0, 0.4f}, {Vec4(1), Vec4(0)}}});
    player.SetPosing(false);
    player.Play("slide and hide");
    Step();
    const float firstPose = X();
    EXPECT_GT(firstPose, 0) << "it poses once as it starts";

    // Only the posing rests: the clip's time runs on, and its Active track still switches the arm
    // off at 0.4 seconds.
    StepSeconds(0.5);
    EXPECT_EQ(X(), firstPose);
    EXPECT_FALSE(hand.IsActiveInWorld());
    EXPECT_GT(state->time, 0.5f);

    player.SetPosing(true);
    // On this slide x equals the time, so one step must take up the pose of the present time and
    // not go on from the old one.
    Step();
    EXPECT_NEAR(X(), state->time, kClose);

    player.SetPosing(false);
    player.SetEnabled(false);
    player.SetEnabled(true);
    player.Play("slide and hide");
    // The next step can pass this value only if it poses although posing is off, and if the clip
    // went on from where it was.
    const float shown = X();
    Step();
    EXPECT_GT(X(), shown) << "and again once it is enabled again";
}

}  // namespace
}  // namespace Engine
