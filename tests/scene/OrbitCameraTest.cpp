#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "scene/camera/SceneCameraController.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace Engine;
using Modules::SceneCameraController;

class OrbitCamera : public testing::Test {
protected:
    Testing::LogWatch m_log;
    Testing::TestEnvironment m_environment;
    Application m_app{{.display = Display::Offscreen}};
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    Node& target = Node::Create("Target");
};

// A place's pitch comes as 0 to 360: a slight look up is near 360, and must stay a slight look up.
TEST_F(OrbitCamera, ARetargetKeepsTheSignOfThePitch) {
    SceneCameraController orbit(camera, target, {});
    struct Case {
        float pitch;
        float kept;
    };
    for (const Case& each : {Case{350, -10}, Case{10, 10}, Case{0, 0}, Case{300, -30}, Case{80, 60}}) {
        Node& place = Node::Create("Place");
        place.SetPosition({0, 2, -6});
        place.SetLocalEuler({each.pitch, 30, 0});
        orbit.ChangeCameraTarget(place, target);
        EXPECT_NEAR(orbit.MouseY(), each.kept, 1e-3f) << each.pitch;
        EXPECT_NEAR(orbit.MouseX(), 30, 1e-3f);
        place.Destroy();
    }
}

TEST_F(OrbitCamera, WholeTurnsComeOffBeforeTheClamp) {
    EXPECT_FLOAT_EQ(SceneCameraController::ClampAngle(370, -30, 60), 10);
    EXPECT_FLOAT_EQ(SceneCameraController::ClampAngle(-400, -30, 60), -30);
    EXPECT_FLOAT_EQ(SceneCameraController::ClampAngle(45, -30, 60), 45);
    // Turns come off only while more than one remains, so a whole number of them leaves one.
    EXPECT_FLOAT_EQ(SceneCameraController::ClampAngle(720, -30, 60), 60);
    EXPECT_FLOAT_EQ(SceneCameraController::ClampAngle(-720, -30, 60), -30);
    EXPECT_FLOAT_EQ(SceneCameraController::ClampAngle(400, -30, 60), 40);
}

}  // namespace
