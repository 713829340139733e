/*
 * Checks where a UI element that follows a 3D target is placed and how it is scaled, with the
 * target first in front of the camera and then behind it.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/ControlsTest.h"
#include "ui/billboard/UIFollow3DPosition.h"

namespace {

using namespace Common;

using UIFollow3DPositionTest = Testing::ControlsTest;

TEST_F(UIFollow3DPositionTest, ShrinksWithDistanceAndLeavesWhenItsTargetIsBehindTheCamera) {
    Node& target = Node::Create("Target");
    auto& follower = ui.Add<UIFollow3DPosition>();
    follower.targetTrans = target;
    follower.targetCa = Node::Create("Camera").AddComponent<Camera>();
    follower.offsetPos = {0, 30, 0};
    follower.is2DOffset = follower.isAutoScale = true;

    // Straight ahead, the target shows at the screen's centre. The offset of 30 is applied on the
    // screen, so it stays whole although the follower shrinks to 0.75.
    target.SetPosition({0, 0, 23.25f});
    Step();
    EXPECT_LT(glm::distance(PlaceOf(follower), Screen::Size() / 2.0f + Vec2(0, 30)), 0.01f);
    EXPECT_FLOAT_EQ(follower.GetNode().LocalScale().x, 0.75f);

    target.SetPosition({0, 0, -1});
    Step();
    EXPECT_EQ(PlaceOf(follower), Vec2(3000, 0));
}

}  // namespace
