/// A test that draws a small world off screen and looks at its pixels.
#pragma once

#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/LogWatch.h"

namespace Engine {

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace Engine

namespace Testing {

MATCHER_P3(IsRgb, r, g, b, "") {
    constexpr int kTolerance = 6;
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= kTolerance;
}

/// The camera looks along z at a black screen that reaches from -1 to 1 both ways. Frames are drawn into a texture,
/// or straight into a window's back buffer, of a window that needs no display.
class GraphicsTest : public testing::Test {
protected:
    static constexpr int kSide = 64;

    explicit GraphicsTest(Engine::Display display = Engine::Display::Offscreen, int width = kSide, int height = kSide);

    static Engine::Camera& AddCamera();
    /// A square of side 1 that faces the camera.
    static std::shared_ptr<Engine::Mesh> Square();
    static Engine::MeshRenderer& AddSquare(const char* shader, Engine::Color color, Engine::Vec3 position = {});

    /// Steps a frame and reads the pixel that shows the point (x, y).
    Engine::Color32 PixelAt(float x, float y);

    LogWatch log;
    Engine::Application app;
    Engine::Camera& camera;
};

}  // namespace Testing
