/*
 * Sets up a small scene for rendering tests and reads back its pixels. The constructor starts the
 * application and adds an orthographic camera; a test then adds coloured squares and asks for the
 * colour at a point.
 */
#include "tests/support/GraphicsTest.h"

#include <cstdlib>

namespace Testing {

using namespace Engine;

namespace {

/// One that needs no display.
Display Prepared(Display display) {
    // Evaluated as an argument of the application, so the variable is set before SDL can start its
    // video. The 1 replaces a value that is already set.
    if (display == Display::Window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return display;
}

}  // namespace

GraphicsTest::GraphicsTest(Display display, int width, int height)
    : app({.display = Prepared(display), .width = width, .height = height, .samples = 1}), camera(AddCamera()) {}

Camera& GraphicsTest::AddCamera() {
    auto& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.GetNode().SetLocalPosition({0, 0, -5});
    camera.orthographic = true;
    camera.orthographicSize = 1;
    return camera;
}

std::shared_ptr<Mesh> GraphicsTest::Square() {
    auto mesh = std::make_shared<Mesh>();
    mesh->AddQuad({{-0.5f, -0.5f, 0}, {0, 0}}, {{-0.5f, 0.5f, 0}, {0, 1}}, {{0.5f, 0.5f, 0}, {1, 1}},
                  {{0.5f, -0.5f, 0}, {1, 0}});
    mesh->ComputeNormals();
    return mesh;
}

MeshRenderer& GraphicsTest::AddSquare(const char* shader, Color color, Vec3 position) {
    auto& renderer = Node::Create("Square").AddComponent<MeshRenderer>();
    renderer.GetNode().SetLocalPosition(position);
    renderer.mesh = Square();
    renderer.materials = {std::make_shared<Material>(shader)};
    renderer.SharedMaterial()->SetColor("_Color", color);
    return renderer;
}

// Draws a new frame first, so earlier changes show. Coordinates run from -1 to 1: 0 maps to `kSide
// / 2`.
Color32 GraphicsTest::PixelAt(float x, float y) {
    app.Step(1.0 / 60);
    return app.Screenshot().At(static_cast<int>((x + 1) / 2 * kSide), static_cast<int>((y + 1) / 2 * kSide));
}

}  // namespace Testing
