/*
 * Lets a ball fall, rebound and fly back in a world that is stepped by hand, and checks its state
 * and place after given stretches of time.
 */
#include "dance/bubble/Cell_CritBall.h"

#include "engine/base/Random.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace Modules;

class CritBallTest : public Testing::WorldTest {
protected:
    CritBallTest() : ball(Node::Create("ball").AddComponent<Cell_CritBall>()) {
        // A fixed seed and a straight curve from 0 to 1 give each test the same course.
        Random::Shared() = Random(7);
        bounce.keys = {{.time = 0, .value = 0}, {.time = 1, .value = 1}};
    }

    Cell_CritBall& ball;
    Curve bounce;
};

TEST_F(CritBallTest, DropsBouncesAndComesToRest) {
    ball.Appear(bounce, {0, 3, 0}, {1, 0, 0});
    StepSeconds(0.3);
    EXPECT_EQ(ball.moveType, BallMoveType::Drop);
    EXPECT_LT(ball.GetNode().Position().y, 3);
    StepSeconds(2);
    EXPECT_EQ(ball.moveType, BallMoveType::Stop);
    // It came down near its end, raised by its radius, and bounced up from there.
    EXPECT_NEAR(ball.GetNode().Position().x, 1, 0.1);
    EXPECT_GT(ball.GetNode().Position().y, ball.ballRadius);
}

TEST_F(CritBallTest, ABallAlreadyDownReboundsInItsFirstStepWithoutMoving) {
    // A start height of 0.05 already counts as down, so the state changes while the height stays
    // as it was.
    ball.Appear(bounce, {0, 0.05f, 0}, {0, 0, 0});
    // A frame is shorter than a physics step.
    Step(2);
    EXPECT_EQ(ball.moveType, BallMoveType::Rebound);
    EXPECT_FLOAT_EQ(ball.GetNode().Position().y, 0.05f);
}

TEST_F(CritBallTest, FliesBackToItsTargetAndHides) {
    Node& target = Node::Create("target");
    target.SetPosition({5, 2, 0});
    bool arrived = false;
    ball.Flyback(target, Bind(&target, [&arrived] { arrived = true; }));
    // The flight has to be over by now: the callback has run, the ball is hidden, and it lies
    // within 0.01 of the target.
    StepSeconds(2.2);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(ball.GetNode().IsActiveSelf());
    EXPECT_NEAR(glm::distance(ball.GetNode().Position(), target.Position()), 0, 0.01);
}

}  // namespace
