/*
 * Sets up the cameras that draw previews into borrowed textures, and takes them down again.
 */
#include "character/preview/PreviewCamera.h"

#include "core/utility/CameraLayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"

namespace Modules::PreviewCamera {

void GivePicture(Camera& camera, int width, int height) {
    camera.target = RenderTexture::Temporary({.width = width, .height = height, .depth = true, .samples = 2});
    // A borrowed texture keeps the settings of its last borrower.
    camera.target->filter = TextureFilter::Bilinear;
    camera.target->wrap = TextureWrap::Clamp;
}

Camera& Create(Node& parent, int width, int height, float depth) {
    using Utility::CameraLayer;
    Camera& camera = Node::Create("PlayerCamera", parent).AddComponent<Camera>();
    camera.clearMode = ClearMode::Color;
    camera.backgroundColor = Color::kClear;
    camera.depth = depth;
    // Each layer is one bit of the mask, and models on other layers stay out of the picture.
    camera.layerMask = 1u << CameraLayer::Default | 1u << CameraLayer::UIModle;
    camera.fieldOfView = kFieldOfView;
    camera.nearPlane = 1;
    // Together with the near plane, this draws only what lies between 1 and 20 units from the
    // camera.
    camera.farPlane = 20;
    GivePicture(camera, width, height);
    return camera;
}

void Destroy(Handle<Camera> camera) {
    if (!camera) return;
    // Gives up only the camera's share: a window that still holds the texture keeps it alive.
    camera->target.reset();
    camera->GetNode().Destroy();
}

}  // namespace Modules::PreviewCamera
