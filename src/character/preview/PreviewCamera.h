/// The cameras of model previews, and the pictures that they draw.
#pragma once

#include "core/Game.h"
#include "engine/render/Camera.h"

namespace Modules::PreviewCamera {

inline constexpr float kFieldOfView = 30;

/// Gives the camera a picture of that size, borrowed from the pool.
void GivePicture(Camera& camera, int width, int height);
/// A camera under `parent` that draws the models near it on a clear ground.
Camera& Create(Node& parent, int width, int height, float depth);
/// Destroys the camera's node, if there is one, and lets go of its picture.
void Destroy(Handle<Camera> camera);

}  // namespace Modules::PreviewCamera
