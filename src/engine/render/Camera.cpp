/*
 * Orders the enabled cameras and converts points between the world, the viewport and the screen.
 * `HalfExtentAt` gives half the view's size at a distance; the orthographic projection and the
 * point conversions both rest on it. Cameras are listed in `Roster` from `OnEnable` to
 * `OnDisable`.
 */
#include "engine/render/Camera.h"

#include "engine/reflect/Class.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/render/StillLayers.h"
#include "engine/render/StillScenery.h"
#include "engine/scene/Node.h"

namespace Engine {

REFLECT(Camera);
REFLECT(PostEffect);

Camera::Camera() = default;
Camera::~Camera() = default;

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Roster<Camera>::All();
    // False sorts before true, so cameras with a target come first. Equal ones keep their order in
    // the roster.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
    return cameras;
}

Camera* Camera::ForLayer(int layer) {
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->Sees(layer)) return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::CameraToWorld() const {
    return glm::translate(Mat4(1), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
}

Mat4 Camera::ViewProjection(float aspect) const {
    const Vec2 half = HalfExtentAt(nearPlane, aspect);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    return projection * glm::inverse(CameraToWorld());
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 local = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    const Vec2 half = HalfExtentAt(local.z, Aspect());
    // In perspective the view shrinks to nothing at the camera's own plane, where the division
    // below would be by zero.
    if (half.y == 0) return Vec3(0);
    // A point at `half.x` to the right gives 1, one in the middle 0.5.
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z, Aspect());
    return GetNode().Position() + GetNode().Rotation() * Vec3(across, point.z);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    // The z is divided by 1, so it remains a distance.
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(ScreenToWorld({point, farPlane}) - origin)};
}

void Camera::OnEnable() {
    Roster<Camera>::Add(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(this);
}

Vec2 Camera::HalfExtentAt(float distance, float aspect) const {
    // With a `fieldOfView` of 60, a distance of 10 gives 10 * tan(30°), about 5.77. An
    // orthographic view ignores the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * aspect, halfHeight};
}

}  // namespace Engine
