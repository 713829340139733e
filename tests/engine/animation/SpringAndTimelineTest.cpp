/*
 * Moves nodes, runs simulated frames and checks where spring chains and timelines leave things.
 * The spring half hangs a bone below a body and reads its offset; the timeline half sets a
 * player's time and reads the output camera. Springs and shots take effect as a frame runs, so a
 * Step stands between a change and the reading of its result.
 */
#include "engine/animation/SpringChain.h"
#include "engine/animation/Timeline.h"
#include "engine/render/Camera.h"
#include "tests/support/Allocations.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

class SpringChainTest : public Testing::WorldTest {
protected:
    SpringChainTest() {
        tip.SetLocalPosition(-kUp);
        chain.root = top;
        // A frame at rest, so that the move a test makes next starts from a settled pose.
        Step();
    }

    // Measured from the top, so the body's travel cancels out: x is 0 when the tip hangs straight
    // and negative when it trails a move along +x.
    Vec3 Hang() const { return tip.Position() - top.Position(); }

    Node& body = Node::Create("Body");
    Node& top = Node::Create("Top", body);
    Node& tip = Node::Create("Tip", top);
    SpringChain& chain = body.AddComponent<SpringChain>();
};

TEST_F(SpringChainTest, TrailsAMoveAndSettlesButIgnoresAJump) {
    body.SetPosition({0.3f, 0, 0});
    Step();
    EXPECT_LT(Hang().x, -0.2f);
    StepSeconds(4);
    EXPECT_NEAR(Hang().x, 0, 1e-3f);

    body.SetPosition({50, 0, 0});
    Step();
    EXPECT_NEAR(Hang().x, 0, 1e-3f);
}

TEST_F(SpringChainTest, AChainThatDoesNotPoseKeepsStillAndStartsAgainFromRest) {
    body.SetPosition({0.3f, 0, 0});
    Step();
    const Vec3 swung = Hang();
    chain.SetPosing(false);
    body.SetPosition({0.6f, 0, 0});
    StepSeconds(1);
    EXPECT_LT(glm::distance(Hang(), swung), 1e-5f);

    // Neither the old swing nor the 0.3 travelled meanwhile may show after this one frame.
    chain.SetPosing(true);
    Step();
    EXPECT_NEAR(Hang().x, 0, 1e-3f);
}

TEST_F(SpringChainTest, StaysOutOfCollidersAndOutlivesItsBones) {
    auto& leg = body.AddComponent<SpringCollider>();
    // The radii 0.3 and 0.1 keep the tip 0.4 from the axis at x = 0.1, hence the -0.3 below.
    leg.center = {0.1f, -1, 0.8f};
    leg.axis = Axis::Z;
    leg.radius = 0.3f;
    leg.height = 3;
    chain.colliders = {leg};
    chain.radius = 0.1f;
    StepSeconds(2);
    EXPECT_NEAR(Hang().x, -0.3f, 0.02f);

    // The frames need only run through, first without the end bone, then without the root.
    tip.Destroy();
    Step();
    top.Destroy();
    Step();
}

TEST_F(SpringChainTest, ALongerChainOnATurnedAndScaledBodySwingsAndSettlesBackToItsRest) {
    Node& carrier = Node::Create("Carrier");
    carrier.SetLocalEuler({0, 0, 30});
    carrier.SetLocalScale(Vec3(2));
    Node& first = Node::Create("First", carrier);
    first.SetLocalEuler({0, 0, 40});
    Node& second = Node::Create("Second", first);
    second.SetLocalPosition(-kUp);
    second.SetLocalEuler({20, 0, 0});
    Node& third = Node::Create("Third", second);
    third.SetLocalPosition({0.3f, -1, 0});
    third.SetLocalEuler({0, 30, 0});
    Node::Create("Fourth", third).SetLocalPosition({0, -1, 0.2f});
    auto& longer = carrier.AddComponent<SpringChain>();
    longer.root = first;
    const auto endFromCarrier = [&] { return third.Child(0).Position() - carrier.Position(); };
    // Read before any frame runs: the pose as built, to which the chain must return.
    const Vec3 rest = endFromCarrier();

    Step();
    carrier.SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_GT(glm::distance(endFromCarrier(), rest), 0.05f);
    StepSeconds(4);
    EXPECT_LT(glm::distance(endFromCarrier(), rest), 1e-3f);
}

TEST_F(SpringChainTest, AColliderIsFeltWhereItIsNowAfterItsShapeOrItsNodeMoves) {
    Node& legNode = Node::Create("Leg");
    auto& leg = legNode.AddComponent<SpringCollider>();
    leg.center = {0.1f, -1, 0.8f};
    leg.axis = Axis::Z;
    leg.radius = 0.3f;
    leg.height = 3;
    chain.colliders = {leg};
    chain.radius = 0.1f;
    StepSeconds(2);
    EXPECT_NEAR(Hang().x, -0.3f, 0.02f);

    leg.center.x = 5;
    StepSeconds(2);
    EXPECT_NEAR(Hang().x, 0, 1e-3f) << "the shape moved away";

    // 5 - 4.9 puts the axis back at x = 0.1.
    legNode.SetPosition({-4.9f, 0, 0});
    StepSeconds(2);
    EXPECT_NEAR(Hang().x, -0.3f, 0.02f) << "its node brought it back";
}

TEST_F(SpringChainTest, TakesMemoryForItsCollidersOnceAsItFirstFeelsThem) {
    // Off while the colliders are added, so that the first enabled frame meets all six and may
    // allocate for them.
    chain.SetEnabled(false);
    for (int i = 0; i < 6; ++i) {
        auto& leg = body.AddComponent<SpringCollider>();
        leg.center = {0.1f * static_cast<float>(i), -1, 0.8f};
        leg.radius = 0.3f;
        chain.colliders.emplace_back(leg);
    }
    Step();
    chain.SetEnabled(true);
    Step();
    const uint64_t before = Testing::AllocationCount();
    Step();
    EXPECT_LE(Testing::AllocationCount() - before, 1u);
}

class TimelineTest : public Testing::WorldTest {
protected:
    /// Its nth shot is filmed from x = `firstX` + n.
    TimelinePlayer& MakePlayer(CameraTrack track, float firstX, int priority) {
        for (Shot& shot : track.shots) {
            shot.camera = Node::Create(shot.name).AddComponent<ShotCamera>();
            shot.camera->GetNode().SetPosition({firstX++, 0, 0});
            shot.camera->priority = priority;
        }
        track.output = output;
        auto& player = Node::Create("Timeline").AddComponent<TimelinePlayer>();
        player.Tracks() = {track};
        return player;
    }

    float XAt(TimelinePlayer& player, double time) {
        // The step advances a playing player by kFrame, so it is set one frame early to be drawn
        // at the time asked for.
        player.time = time - kFrame;
        Step();
        return eye.Position().x;
    }

    Node& eye = Node::Create("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    CameraOperator& output = eye.AddComponent<CameraOperator>();
};

TEST_F(TimelineTest, CutsGlidesLoopsAndGivesWayToANestedTimeline) {
    TimelinePlayer& dance = MakePlayer({{{"a", 0, 2}, {"b", 2, 2}, {"c", 4, 2, 1}}, true}, 1, 10);
    dance.Nest(MakePlayer({{{"x", 0, 4}, {"y", 4, 4}}}, 10, 20), 20, 4, 2);
    dance.Play();
    // The shots loop every 6 seconds with cameras at x = 1, 2 and 3: at 4.5 the one-second glide
    // from b to c is half done, giving 2.5, and 6.5 wraps to 0.5. At 24.5 the nested timeline, on
    // from 20 to 24, has given the camera back.
    const std::pair<double, float> expected[] = {{1, 1},   {2.1, 2},   {4.5, 2.5f}, {5.5, 3},
                                                 {6.5, 1}, {21.5, 10}, {22.5, 11},  {24.5, 1}};
    for (const auto& [time, x] : expected) EXPECT_NEAR(XAt(dance, time), x, 1e-3f) << time;

    output.SetEnabled(false);
    // At 3 shot b would give 2; the disabled output leaves the eye where the last check put it.
    EXPECT_EQ(XAt(dance, 3), 1);
}

TEST_F(TimelineTest, AShotTravelsZoomsAndKeepsItsTargetInView) {
    TimelinePlayer& player = MakePlayer({{{"a", 0, 2}}}, 0, 10);
    ShotCamera& shot = *player.Tracks()[0].shots[0].camera;
    shot.lookAt = Node::Create("Dancer");
    shot.lookAt->SetPosition({2, 0, -5});
    shot.dolly = {{4, 0, 0}};
    shot.zoom = -10;
    player.Play();
    // Half of the 2 seconds gives half of the dolly of 4, which brings the eye level with the
    // dancer at x = 2, so it looks straight down -z.
    EXPECT_NEAR(XAt(player, 1), 2, 1e-3f);
    EXPECT_NEAR(eye.Forward().z, -1, 1e-3f);
    EXPECT_NEAR(camera.fieldOfView, 35, 1e-3f);
}

}  // namespace
}  // namespace Engine
